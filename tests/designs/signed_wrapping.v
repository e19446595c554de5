// Signed arithmetic wraps as Verilog's does, also where the model is built with an optimiser.
// compile: -O2 -fsanitize=signed-integer-overflow -fno-sanitize-recover=all
module tb;
  integer k, n, m;
  reg signed [63:0] s;
  reg signed [31:0] t;

  initial begin
    n = 0;
    for (k = 1; k > 0; k = k * 2) n = n + 1;
    $display("doubling until negative: %0d %0d", n, k);
    k = 2147483647;
    $display("sum: %0d %0d", k + 1, k + 1 < 0);
    m = -(k + 1);
    $display("negated: %0d, difference: %0d", m, k - -1);
    s = 64'sh7fff_ffff_ffff_ffff;
    $display("64 bits: %0d %0d %0d", s + 1, -(s + 1), s * 3);
    t = 32'sh7fff_ffff;
    t = t * t;
    $display("32 bits: %0d", t);
    n = 0;
    for (k = 2147483640; k < 2147483647; k = k + 1) n = n + 1;
    $display("counted up to the greatest integer: %0d %0d", n, k);
    n = 0;
    for (k = -2147483640; k > 32'sh8000_0000; k = k - 1) n = n + 1;
    $display("counted down to the least integer: %0d %0d", n, k);
  end
endmodule
