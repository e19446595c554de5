// Driven from SystemC, by the names and types that its classes are documented to have.
module accumulator #(parameter WIDTH = 8, parameter STEP = 1) (clk, clear, amount, total, delta, bus);
  input clk, clear;
  input [WIDTH-1:0] amount;
  output reg [WIDTH-1:0] total;
  output signed [7:0] delta;
  inout [3:0] bus;
  localparam LAST = WIDTH - 1;
  wire top = total[LAST];
  integer edges;

  always @(posedge clk) begin
    edges = edges + 1;
    total <= clear ? 0 : total + amount * STEP;
  end
  assign delta = -STEP;
  assign bus = top ? total[3:0] : 4'bz;
endmodule
