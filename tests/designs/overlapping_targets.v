// A target that overlaps its own source takes the source's value from before the assignment.
module tb;
  reg [79:0] wide;
  reg [15:0] narrow;
  integer i;

  initial begin
    wide = 1;
    wide[79:4] = wide;
    $display("big integer: %0h", wide);
    wide = 80'h8123456789abcdef0123;
    wide[79:8] = wide;
    $display("big integer by a byte: %0h", wide);
    narrow = 16'h9234;
    narrow[15:4] = narrow;
    $display("small integer: %0h", narrow);
    wide = 80'h8123456789abcdef0123;
    {wide[39:0], wide[79:40]} = wide;
    $display("concatenation: %0h", wide);
    i = 2;
    wide = 80'hf1;
    wide[i * 8 +: 40] = wide;
    $display("variable position: %0h", wide);
  end
endmodule
