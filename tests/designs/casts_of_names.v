// Conversions of plain names in a condition, where C++ could read them as declarations of those names.
module scaled #(parameter integer P = 3) ();
  integer s;
  initial begin
    s = 5;
    #1 if ((P * s) + 64'd1) $display("scaled: %0d", (P * s) + 64'd1);
  end
endmodule

module top;
  integer i;
  reg [63:0] q;
  reg [3:0] a;
  scaled #(4) u();
  initial begin
    i = 1; q = 64'h10003; a = 4'b0010;
    if ({3{i}} && a[1]) $display("replication: yes");
    $display("%0d %0d", {3{i}} && a[1], {q, i} != 0);
    a = 0;
    while ({i, q} && a < 3) a = a + 1;
    $display("%0d", a);
  end
endmodule
