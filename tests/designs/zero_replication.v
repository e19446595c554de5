// A replication whose count is 0 adds no bits to its concatenation, whatever it repeats and wherever it stands.
module pad #(parameter W = 8, N = 8) (input [N-1:0] in, output [W-1:0] high_z, zeros, unknown, through);
  reg [W-1:0] signs, pattern;
  assign high_z = {{(W-N){1'bz}}, in};
  assign zeros = {{(W-N){1'b0}}, in};
  assign unknown = {{(W-N){1'bx}}, in};
  always @* begin
    signs = {{(W-N){in[N-1]}}, in};
    pattern = {{((W-N)/4){4'h9, in[3:0]}}, in};
  end
  pass #(W) port(.a({{(W-N){1'b0}}, in}), .y(through));
endmodule

module pass #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);
  assign y = a;
endmodule

module tb;
  reg [7:0] value = 8'ha5;
  reg [69:0] wide_value = 70'h2a_5555_5555_5555_5555;
  wire [7:0] same_z, same_zeros, same_unknown, same_through;
  wire [15:0] more_z, more_zeros, more_unknown, more_through;
  wire [79:0] wide_z, wide_zeros, wide_unknown, wide_through;
  wire [69:0] wide_same_z, wide_same_zeros, wide_same_unknown, wide_same_through;

  pad same(value, same_z, same_zeros, same_unknown, same_through);
  pad #(16, 8) more(value, more_z, more_zeros, more_unknown, more_through);
  pad #(80, 8) wide(value, wide_z, wide_zeros, wide_unknown, wide_through);
  pad #(70, 70) wide_same(wide_value, wide_same_z, wide_same_zeros, wide_same_unknown, wide_same_through);
  // Another driver shows which bits were left at z.
  assign more_z = {8'h3c, 8'bz};

  initial #1 begin
    $display("no copies: %0h %0h %0h %0h %0h %0h", same_z, same_zeros, same_unknown, same.signs, same.pattern,
             same_through);
    $display("copies: %0h %0h %0h %0h %0h %0h", more_z, more_zeros, more_unknown[7:0], more.signs, more.pattern,
             more_through);
    $display("wide copies: %0h %0h %0h %0h", wide_zeros, wide_unknown[7:0], wide.signs, wide_through);
    $display("wide, no copies: %0h %0h %0h %0h %0h", wide_same_z, wide_same_zeros, wide_same_unknown,
             wide_same.signs, wide_same_through);
  end
endmodule
