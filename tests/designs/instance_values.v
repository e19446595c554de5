// Instances of one module with the same values and with others: each port takes the width and sign of its own.
module scale #(parameter W = 4, parameter integer K = 1, parameter signed [3:0] S = 0)
              (input [W-1:0] a, output [2*W-1:0] y, output [H:0] z, output signed [7:0] s);
  localparam integer H = K * 1.5;
  assign y = a * K;
  assign z = {H + 1{1'b1}};
  assign s = S;
endmodule

module pair #(parameter W = 2) (input [2*W-1:0] a, output [4*W-1:0] y);
  wire [5:0] z1, z2;
  wire signed [7:0] s1, s2;
  scale #(W, 3, -W) low(a[W-1:0], y[2*W-1:0], z1, s1);
  scale #(W, 3, -W) high(a[2*W-1:W], y[4*W-1:2*W], z2, s2);
endmodule

module top;
  reg [7:0] a;
  wire [7:0] y1, y3, y5;
  wire [15:0] y2;
  wire [5:0] y4;
  wire [5:0] z1, z2, z3, z4;
  wire [3:0] z5;
  wire signed [7:0] s1, s2, s3, s4, s5;
  wire [11:0] p3;
  wire [7:0] p2;
  scale #(4, 3) u1(a[3:0], y1, z1, s1);
  scale #(8, 3, -5) u2(a, y2, z2, s2);
  scale #(4, 3) u3(a[3:0], y3, z3, s3);
  scale #(3, 2.6, 7) u4(a[2:0], y4, z4, s4);
  scale #(4, 2.2, -1) u5(a[3:0], y5, z5, s5);
  pair #(3) w3(a[5:0], p3);
  pair w2(a[3:0], p2);
  initial begin
    a = 8'hB7;
    #1 $display("y %0h %0h %0h %0h %0h", y1, y2, y3, y4, y5);
    $display("z %0h %0h %0h %0h %0h", z1, z2, z3, z4, z5);
    $display("s %0d %0d %0d %0d %0d", s1, s2, s3, s4, s5);
    $display("pairs %0h %0h", p3, p2);
  end
endmodule
