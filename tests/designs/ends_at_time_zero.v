// A design that has delays but ends before time passes leaves the trace file empty, and SystemC says nothing of it.
module tb;
  reg clk = 0;
  always @(posedge clk) #1 $display("never");
  initial $display("done at %0t", $time);
endmodule
