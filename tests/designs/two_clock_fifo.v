// A FIFO with Gray pointers carries an LFSR's bytes between two clocks, checked by a CRC on each side.
`timescale 1ns/100ps
module synchroniser #(parameter W = 1) (input clk, rst_n, input [W-1:0] d, output reg [W-1:0] q);
  reg [W-1:0] meta;
  always @(posedge clk, negedge rst_n)
    if (~rst_n) {q, meta} <= {2*W{1'b0}};
    else {q, meta} <= {meta, d};
endmodule

module fifo #(parameter DW = 8, AW = 2) (input wclk, rclk, rst_n, push, pop, input [DW-1:0] din,
                                         output [DW-1:0] dout, output full, empty);
  reg [DW-1:0] mem [0:2**AW-1];
  reg [AW:0] wbin, rbin;
  wire [AW:0] wgray = gray(wbin), rgray = gray(rbin);
  wire [AW:0] wseen, rseen;
  function [AW:0] gray(input [AW:0] binary);
    gray = binary ^ binary >> 1;
  endfunction
  synchroniser #(AW + 1) to_reader(rclk, rst_n, wgray, wseen), to_writer(wclk, rst_n, rgray, rseen);
  assign empty = rgray == wseen, full = wgray == {~rseen[AW:AW-1], rseen[AW-2:0]};
  assign dout = mem[rbin[AW-1:0]];
  always @(posedge wclk or negedge rst_n)
    if (!rst_n) wbin <= 0;
    else if (push & ~full) begin mem[wbin[AW-1:0]] <= din; wbin <= wbin + 1; end
  always @(posedge rclk or negedge rst_n)
    if (!rst_n) rbin <= 0;
    else rbin <= rbin + (pop & ~empty);
endmodule

module crc #(parameter W = 32, parameter [W-1:0] POLY = 32'hedb88320) (input clk, enable, input [7:0] data, output reg [W-1:0] sum);
  initial sum = ~0;
  always @(posedge clk) if (enable) begin : update
    reg [W-1:0] next;
    next = sum ^ data;
    repeat (8) next = next >> 1 ^ (next[0] ? POLY : 0);
    sum <= next;
  end
endmodule

module tb;
  parameter real FAST = 3.4;
  reg wclk = 0, rclk = 0, rst_n = 1, run = 0;
  reg [7:0] lfsr = 1;
  wire [7:0] dout;
  wire full, empty;
  wire [31:0] sent, received;
  wire [63:0] long_sum;
  fifo dut(.wclk(wclk), .rclk(rclk), .rst_n(rst_n), .push(run), .pop(1'b1), .din(lfsr), .dout(dout), .full(full), .empty(empty));
  crc writer(wclk, run & !full, lfsr, sent), reader(rclk, ~empty, dout, received);
  crc #(64, 64'hc96c5795d7870f42) wide(rclk, ~empty, dout, long_sum);
  always #(FAST / 2) wclk = ~wclk;
  initial forever #4.1 rclk = ~rclk;
  always @(posedge wclk) if (run && !full) lfsr <= {lfsr, ^(lfsr & 8'hb8)};
  initial begin
    #0.5 rst_n = 0;
    #10 rst_n = 1;
    @(negedge wclk) run = 1;
    repeat (8) begin
      repeat (5) @(negedge wclk);
      $display("%0d: lfsr=%0h full=%0d empty=%0d", $time, lfsr, full, empty);
    end
    run = 0;
    #100 $display("%0h %0h %0h", sent, received, long_sum);
    $finish;
  end
endmodule
