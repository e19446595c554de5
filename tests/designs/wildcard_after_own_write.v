// A wildcard event control begins after what its own process has just written, so that write does not end it.
module t;
  reg [3:0] a, b, c;
  initial begin
    a = 0; c = 0;
    #1 a = 5;
    @* b = a + 1;
    $display("woke at %0t b=%0d", $time, b);
    c[1] = 1;
    @(*) b = c + a;
    $display("woke at %0t b=%0d", $time, b);
  end
  initial begin #4 a = 7; #2 c = 8; end
endmodule
