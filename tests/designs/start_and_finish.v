// Where Verilog begins with x and the model with 0, and the last time step.
module counter(input clk, input reset_n, output reg [3:0] q);
    always @(posedge clk or negedge reset_n)
        if (!reset_n) q <= 9; else q <= q + 1;
endmodule

module gate_latch(input d, open, output q);
    wire set, reset, q_n, d_n;
    not (d_n, d);
    nand (set, d, open), (reset, d_n, open), (q, set, q_n), (q_n, reset, q);
endmodule

module tb;
    // No clock edge falls within either reset.
    reg clk, early_n, late_n;
    wire [3:0] early, late;
    counter reset_at_once(clk, early_n, early), reset_later(clk, late_n, late);

    // Closed latches must not oscillate.
    reg d = 1, open = 0, set_n = 1;
    wire stored, q, q_n;
    gate_latch latch(d, open, stored);
    assign q = ~(set_n & q_n);
    assign q_n = ~q;

    reg [3:0] last = 0;
    initial begin
        clk = 0; early_n = 0;
        #2 late_n = 0; open = 1; set_n = 0;
        #2 early_n = 1; late_n = 1; open = 0; set_n = 1;
        #1 clk = 1; d = 0;
        #1 $display("%0d %0d %0d %0d", early, late, stored, q);
        #1 last = 1;
        #1 last = 2;
        $finish;
    end
    initial $monitor("last %0d", last);
endmodule
