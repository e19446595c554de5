// A port connection assigns the actual to the port, so the port's width is part of the actual's context.
module pass #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);
  assign y = a;
endmodule

module tb;
  reg [3:0] x = 12, z = 9;
  reg signed [3:0] s = -3;
  wire [7:0] sum, inverted, product, shifted, extended;
  wire [11:0] wide_sum;
  wire [2:0] cut_sum;

  pass add(.a(x + z), .y(sum));
  pass invert(.a(~x), .y(inverted));
  pass multiply(.a(x * z), .y(product));
  pass shift(.a(x << 2), .y(shifted));
  pass sign(.a(s + 1'sb1), .y(extended));
  pass #(12) wide(.a(x + z), .y(wide_sum));
  pass #(3) narrow(.a(x + z), .y(cut_sum));

  initial #1 $display("%0d %0d %0d %0d %0h %0d %0d", sum, inverted, product, shifted, extended, wide_sum, cut_sum);
endmodule
