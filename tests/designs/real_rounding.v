// A real becomes an integer rounded to the nearest, halves away from zero, exactly, and then cut to the target.
module tb;
  parameter real HUGE = 18446744073709551616.0;
  parameter [64:0] FROM_REAL = HUGE;
  real r;
  integer i;
  reg [63:0] u;
  reg signed [63:0] s;
  reg [64:0] w;
  reg [99:0] h;
  reg [79:0] levels;
  wire [64:0] driven = r * 3;

  initial begin
    r = 0.49999999999999994;
    i = r;
    $display("just below a half: %0d", i);
    r = -2.5;
    i = r;
    $display("negative half: %0d", i);
    r = 4503599627370497.0;
    u = r;
    $display("2**52 + 1: %0d", u);
    r = 1.5 * 9223372036854775808.0;
    u = r;
    s = -r;
    $display("1.5 * 2**63: %0h %0h", u, s);
    r = HUGE;
    w = r;
    #1 $display("2**64: %0h %0h %0h", w, FROM_REAL, driven);
    r = 1e30;
    u = r;
    h = -r;
    i = r;
    $display("1e30: %0h %0h %0d", u, h, i);
    levels = 80'bz;
    levels = 3.0 * HUGE;
    $display("four states: %0h", levels);
    r = 3e9;
    $display("$rtoi: %0d %0d", $rtoi(r), $rtoi(1e30));
  end
endmodule
