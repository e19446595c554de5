// Only the $monitor called last prints: from the time step of its call on, and at each call, also of the same one.
module tb;
  reg [3:0] a = 0, b = 0;

  task watch_both;
    $monitor("both a=%0d b=%0d at %0d", a, b, $time);
  endtask

  initial $monitor("first a=%0d at %0d", a, $time);

  initial begin
    #1 a = 1;
    #1 $monitor("second b=%0d at %0d", b, $time);
    #1 a = 2;
    #1 b = 1;
    #1 repeat (2) watch_both;
    #1 b = 2;
    #1 watch_both;
    #1 a = 3;
  end
endmodule
