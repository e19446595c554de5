// A string may spell a name of the runtime, and a type or a width may be all that names it in a file.
module pass #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);
    assign y = a;
endmodule

module widest #(parameter W = 4) (input [W-1:0] a, input [5:0] b, output [7:0] y);
    assign y = {a + b};
endmodule

module top;
    wire [7:0] n, m, k;
    wire [69:0] w;
    pass narrow(8'd5, n);
    pass #(70) wide(70'd7, w);
    widest #(3) few(3'd6, 6'd60, m);
    widest #(7) many(7'd100, 6'd60, k);
    initial begin
        $display("yelt::x");
        #1 $display("%0d %0d %0d %0d", n, m, k, w[3:0]);
    end
endmodule
