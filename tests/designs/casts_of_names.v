// A concatenation of plain names in a condition, which C++ could read as a declaration of those names.
module top;
  integer i;
  reg [63:0] q;
  reg [3:0] a;
  initial begin
    i = 1; q = 64'h10003; a = 4'b0010;
    if ({3{i}} && a[1]) $display("replication: yes");
    $display("%0d %0d", {3{i}} && a[1], {q, i} != 0);
    a = 0;
    while ({i, q} && a < 3) a = a + 1;
    $display("%0d", a);
  end
endmodule
