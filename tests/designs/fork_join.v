// The branches of a fork that are whole assignments are done when the join is passed.
module tb;
  reg [3:0] a, b, c, d;
  initial begin
    a = 1; b = 2; c = 0; d = 0;
    fork
      a = 5;
      b = 9;
      begin c = 7; end
    join
    $display("after the join: %0d %0d %0d", a, b, c);
    fork
      #2 d = b - a;
    join
    $display("after a delayed branch: %0d", d);
  end
endmodule
