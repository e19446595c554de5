// A signed FIR filter with saturation feeds a CORDIC rotator and a restoring divider.
module fir #(parameter W = 12, TAPS = 5, parameter signed [7:0] EDGE = -8'sd9, parameter SHIFT = 5)
    (input clk, input signed [W-1:0] x, output signed [W-1:0] y);
  localparam AW = W + 10;
  localparam signed [AW-1:0] MAX = (1 <<< (W - 1)) - 1, MIN = -MAX - 1;
  reg signed [W-1:0] line [0:TAPS-1];
  reg signed [AW-1:0] sum;
  integer i, k;
  function signed [7:0] coefficient(input integer n);
    coefficient = n == 0 || n == TAPS - 1 ? EDGE : 8'sd31 - n;
  endfunction
  initial for (i = 0; i < TAPS; i = i + 1) line[i] = 0;
  always @(posedge clk) begin
    line[0] <= x;
    for (i = 1; i < TAPS; i = i + 1) line[i] <= line[i-1];
  end
  always @* begin
    sum = 1 << (SHIFT - 1);
    for (k = 0; k < TAPS; k = k + 1) sum = sum + line[k] * coefficient(k);
    sum = sum >>> SHIFT;
  end
  assign y = sum > MAX ? MAX : sum < MIN ? MIN : sum;
endmodule

module cordic(input signed [15:0] angle, output reg signed [15:0] x, y);
  localparam [16*6-1:0] ATAN = {16'd256, 16'd511, 16'd1019, 16'd2007, 16'd3798, 16'd6434};
  always @(angle) begin : rotate
    reg signed [15:0] z, dx;
    integer i;
    x = 4975; y = 0; z = angle;
    for (i = 0; i < 6; i = i + 1) begin
      dx = y >>> i;
      if (z[15]) begin y = y - (x >>> i); x = x + dx; z = z + ATAN[16*i +: 16]; end
      else begin y = y + (x >>> i); x = x - dx; z = z - ATAN[16*i +: 16]; end
    end
  end
endmodule

module divider #(parameter N = 8) (input clk, start, input [N-1:0] a, b, output [N-1:0] q, r, output done);
  reg [2*N-1:0] work = 0;
  reg [7:0] left = 0;
  wire [N:0] difference = work[2*N-1:N-1] - {1'b0, b};
  assign {r, q} = work;
  assign done = !left;
  always @(posedge clk)
    if (start) begin work <= {{N{1'b0}}, a}; left <= N; end
    else if (left) begin
      work <= difference[N] ? work << 1 : {difference[N-1:0], work[N-2:0], 1'b1};
      left <= left - 1;
    end
endmodule

module tb;
  reg clk = 0, start = 0;
  reg signed [11:0] x = 0;
  wire signed [11:0] y;
  wire signed [39:0] wide;
  wire signed [15:0] cosine, sine;
  wire [47:0] q, r;
  wire [7:0] q8, r8;
  wire done;
  fir narrow(clk, x, y);
  fir #(.W(40), .EDGE(-100), .TAPS(3)) broad(clk, x, wide);
  cordic turn(y, cosine, sine);
  divider #(48) big(clk, start, 48'hfedc_ba98_7654, 48'd1000003, q, r, done);
  divider little(clk, start, 8'd200, 8'd7, q8, r8, );
  always #5 clk = !clk;
  initial begin
    repeat (10) @(negedge clk) begin
      x = $random;
      if ($time > 10) $display("%0d %0d %0d %0d %0d", x, y, wide, cosine, sine);
    end
    start = 1;
    @(negedge clk) start = 0;
    @(posedge done) #1 $display("%0d rest %0d, %0d rest %0d", q, r, q8, r8);
    $finish;
  end
endmodule
