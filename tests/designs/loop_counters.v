// A loop counter goes unchecked as an index only while it is certain to stay inside the range.
module reverser #(parameter W = 4) (input [W-1:0] a, output reg [W-1:0] y, output reg [W-1:0] z);
  integer i;
  always @* begin
    for (i = 0; i < W; i = i + 1) y[W-1-i] = a[i];
    for (i = 0; i <= W; i = i + 1) z[i] = 1'b1;
  end
endmodule

module tb;
  reg [7:0] m [0:3];
  reg [7:0] high [4:7];
  reg [3:0] v;
  reg [5:0] a = 6'b110100;
  wire [5:0] y, z;
  integer i, k;

  reverser #(6) u(a, y, z);

  task skip;
    i = i + 3;
  endtask

  initial begin
    v = 0;
    for (i = 0; i < 4; i = i + 1) m[i] = i;
    for (i = 4; i <= 7; i = i + 1) high[i] = i;
    for (i = 3; i < 8; i = i + 1) high[i] = 2 * i;
    for (i = 0; i <= 4; i = i + 2) v[i] = 1;
    for (i = 0; i < 4; i = i + 1) begin
      i = i + 2;
      v[i] = 0;
    end
    for (i = 0; i < 4; i = i + 1) begin
      skip;
      skip;
      v[i] = 1;
    end
    for (k = 0; k < 4; k = k + 1) #2 v[k] = 1;
    $display("v=%0d m=%0d high=%0d %0d y=%0d z=%0d", v, m[3], high[4], high[7], y, z);
  end

  initial #3 k = 70;
endmodule
