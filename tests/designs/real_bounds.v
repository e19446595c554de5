// A real range bound is rounded to the nearest integer, halves away from zero, whether written, a real parameter or
// computed from them; one that a template parameter decides is rounded as the instance has it.
module scaled #(parameter N = 3) (output [31:0] ones);
  reg [N * 1.5:0] v;
  initial begin
    v = 0;
    v = ~v;
  end
  assign ones = v;
endmodule

module tb;
  parameter real S = 3.5, T = 2.5, H = 0.49999999999999994, W = 70.4;
  reg [S:0] tie;
  reg [-S:0] negative_tie;
  reg [H:0] below_half;
  reg [T * 2:-T] computed;
  reg [S > 3 ? 2 * S : S:1] chosen;
  reg [0:$rtoi(S) * 1.5] ascending;
  reg [W:0] wide;
  reg [7:0] words [0:S];
  wire [31:0] three, five;

  scaled narrow(three);
  scaled #(5) broad(five);

  initial begin
    tie = 0; tie = ~tie;
    negative_tie = 0; negative_tie = ~negative_tie;
    below_half = 0; below_half = ~below_half;
    computed = 0; computed = ~computed;
    chosen = 0; chosen = ~chosen;
    ascending = 0; ascending = ~ascending;
    wide = 0; wide = ~wide;
    $display("all ones: %0d %0d %0d %0d %0d %0d", tie, negative_tie, below_half, computed, chosen, ascending);
    $display("wide: %0d", wide);
    negative_tie = 0;
    negative_tie[-4] = 1;
    ascending = 0;
    ascending[5] = 1;
    computed = 0;
    computed[-3] = 1;
    $display("selects: %0d %0d %0d", negative_tie, ascending, computed);
    words[4] = 8'h5a;
    words[0] = 8'h11;
    $display("words: %h %h", words[4], words[0]);
    #1 $display("instances: %0d %0d", three, five);
  end
endmodule
