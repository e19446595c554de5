// The trace file's notice of its time unit would cut the line that $write leaves open.
module tb;
  reg [3:0] count = 0;
  initial begin
    $write("count");
    #1 count = 3;
    $display(" is %0d", count);
  end
endmodule
