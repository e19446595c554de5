// A task's first wait begins after what its caller has just written, so that write does not end it.
module t;
  reg x, y, clk;
  reg [3:0] v;
  task change_of_x; @(x) $display("change_of_x at %0t x=%0d", $time, x); endtask
  task automatic numbered(input integer n); @(x) $display("numbered %0d at %0t", n, $time); endtask
  task rise_of_x; @(posedge x) $display("rise_of_x at %0t", $time); endtask
  task x_or_v; @(x or v) $display("x_or_v at %0t x=%0d v=%0d", $time, x, v); endtask
  task set(output o); o = 1; endtask
  task outer; begin $display("outer at %0t", $time); change_of_x; end endtask
  task writes_first; begin y = ~y; x = ~x; change_of_x; end endtask
  task on_y; @(y) $display("on_y at %0t y=%0d", $time, y); endtask
  initial begin
    x = 0; y = 0; v = 0;
    #1 x = 1; change_of_x;
    x = 0; numbered(7);
    x = 0; rise_of_x;
    v = 1; x_or_v;
    set(x); change_of_x;
    x = 0; outer;
    writes_first;
    v = 0; x_or_v;
  end
  always @(posedge clk) begin y = ~y; on_y; end
  initial begin
    clk = 0;
    #3 x = 0; #1 x = 1; #1 x = 0; #1 x = 1; #1 x = 0; #1 x = 1; #1 v = 1; #1 x = 0; #1 x = 1; #1 x = 0; #1 x = 1;
    #1 v = 2; #1 clk = 1; #1 y = 1; #1 $finish;
  end
endmodule
