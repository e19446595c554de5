// An accumulator CPU with a stack runs a program that sums and multiplies.
`timescale 1ns/1ps
`define CALL 4'ha
module alu #(parameter W = 8) (input [2:0] op, input [W-1:0] a, b, output reg [W-1:0] y, output reg carry, output zero);
  assign zero = ~|y;
  always @* begin
    carry = 1'b0;
    case (op)
      3'd0: y = b;
      3'd1: {carry, y} = a + b;
      3'd2: {carry, y} = a - b;
      3'd3: y = a ^ b;
      3'd4: {carry, y} = {a, 1'b0};
      default: y = $signed(a) >>> 1;
    endcase
  end
endmodule

module ram(clk, we, addr, din, dout);
  parameter AW = 4, DW = 8;
  localparam DEPTH = 1 << AW;
  input clk, we;
  input [AW-1:0] addr;
  input [DW-1:0] din;
  output [DW-1:0] dout;
  reg [DW-1:0] mem [DEPTH-1:0];
  integer i;
  initial for (i = 0; i < DEPTH; i = i + 1) mem[i] = i;
  always @(posedge clk) if (we) mem[addr] <= din;
  assign dout = mem[addr];
endmodule

module cpu(input clk, input rst, output reg halted, output reg [7:0] acc);
  localparam [1:0] FETCH = 0, EXECUTE = 1, STOP = 2;
  reg [1:0] state;
  reg [7:0] rom [0:15];
  reg [7:0] ir;
  reg [3:0] pc, stack [0:3];
  reg [1:0] sp;
  reg z;
  wire [7:0] operand, result;
  wire zero;
  wire store = state == EXECUTE && ir[7:4] == 4'h8;
  ram #(.AW(4), .DW(8)) data(.clk(clk), .we(store), .addr(ir[3:0]), .din(acc), .dout(operand));
  alu #(8) unit(.op(ir[6:4]), .a(acc), .b(operand), .y(result), .carry(), .zero(zero));
  always @(posedge clk or posedge rst)
    if (rst) {state, pc, sp, z, halted, acc, ir} <= 0;
    else case (state)
      FETCH: begin ir <= rom[pc]; pc <= pc + 1'b1; state <= EXECUTE; end
      EXECUTE: begin
        state <= FETCH;
        casez (ir[7:4])
          4'b0???: begin acc <= result; z <= zero; end
          4'b1001: if (!z) pc <= ir[3:0];
          4'b1010: begin stack[sp] <= pc; sp <= sp + 1; pc <= ir[3:0]; end
          4'b1011: begin pc <= stack[sp - 2'd1]; sp <= sp - 1; end
          4'b1111: state <= STOP;
          default: ;
        endcase
      end
      STOP: halted <= 1;
    endcase
endmodule

module tb;
  reg clk = 0, rst = 1;
  wire halted;
  wire [7:0] acc;
  cpu dut(clk, rst, halted, acc);
  always #2.5 clk = ~clk;
  initial begin
    dut.rom[0] = {`CALL, 4'd8};
    dut.rom[1] = 8'h05; dut.rom[2] = 8'h21; dut.rom[3] = 8'h85; dut.rom[4] = 8'h90;
    dut.rom[5] = 8'h00; dut.rom[6] = 8'h50; dut.rom[7] = 8'hf0;
    dut.rom[8] = 8'h00; dut.rom[9] = 8'h15; dut.rom[10] = 8'h40; dut.rom[11] = 8'h80; dut.rom[12] = 8'hb0;
    repeat (2) @(negedge clk);
    rst = 0;
    wait (halted) $display("halted at %0d: acc=%0h sum=%0d", $time, acc, dut.data.mem[0]);
    $finish;
  end
  always @(posedge clk) if (!rst && dut.store) $display("%0d: [%0d] <- %0d", $time, dut.ir[3:0], acc);
endmodule
