// Latches of gates with delays settle where Verilog has x, and still set and reset.
module tb;
  reg set_n = 1, reset_n = 1, set = 0, reset = 0;
  wire held, held_n, q, q_n;

  // Its inputs hold it from the start.
  nand #2 (held, set_n, held_n), (held_n, reset_n, held);

  nor #(1, 2) (q, reset, q_n), (q_n, set, q);

  initial begin
    #5 set = 1;
    #5 set = 0;
    #5 $display("set: %b %b", q, q_n);
    reset = 1;
    #5 reset = 0;
    #5 $display("reset: %b %b", q, q_n);
  end
endmodule
