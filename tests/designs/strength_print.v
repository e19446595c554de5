// %v prints the strength of a bit: strong for what the design drives, supply for a supply net.
module top;
  reg a; reg [3:0] b; wire w; supply1 s; supply0 g;
  assign w = a & b[0];
  initial begin
    a = 1; b = 5;
    #1 $display("%v %0d %v", a, b, w);
    $display("%v %v|%5v|%v", s, g, b[1], !a);
    a = 0;
    #1 $display("%v %0d", w, b);
  end
endmodule
