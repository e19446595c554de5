// Parameters in places where C++ or SystemC treats a constant otherwise than a variable.
module sample #(parameter W = 4) (input [W-1:0] a);
    reg [W-1:0] r = 0;
    always @(a) r <= a;
endmodule

module observer #(parameter W = 4) (input [W-1:0] a);
    sample #(W) inner(a);
    wire top = inner.r[W-1];
    initial #2 $display("%0d %0h", top, {inner.r, inner.a});
endmodule

// Defaults that name a parameter whose width differs between instances.
module window;
    parameter BASE = 16'h1000, SIZE = 16, LAST = BASE + SIZE - 1;
    initial #SIZE $display("%0h to %0h", BASE, LAST);
endmodule

// In a narrow instance the bounds of a select cross, in the branch that it never takes.
module swap #(parameter W = 8) (input [W-1:0] a, output reg [W-1:0] y);
    always @(a) if (W > 32) y = {a[31:0], a[W-1:32]}; else y = ~a;
endmodule

module tb;
    localparam OP = 3'b101;
    localparam [6:0] LOAD = {OP, 4'b????};
    localparam [7:0] PADDED = 4'b1???;
    localparam ALIAS = LOAD;
    localparam integer LARGEST = 2147483647;
    reg [6:0] instruction = 7'b1010110;
    reg [3:0] amount = 3;
    reg [69:0] wide = 0;
    observer #(70) watch(wide);
    window low();
    window #(32'h8000_0000, 32) high();
    wire [7:0] inverted;
    wire [69:0] swapped;
    swap narrow_swap({1'b0, instruction}, inverted);
    swap #(70) wide_swap({63'd0, instruction}, swapped);

    initial begin
        casez (instruction) LOAD: $display("concatenation"); default $display("missed"); endcase
        casez (instruction) ALIAS: $display("alias"); default $display("missed"); endcase
        casez (8'h0b) PADDED: $display("padded"); default $display("missed"); endcase
        $display("%0d %0d", LARGEST + LARGEST, LARGEST * 3);
        $display("%0h", {instruction, amount} << amount);
        $display("%0h", wide + OP);
        #1 wide = -1;
        $display("%0h %0h", inverted, swapped);
    end
endmodule
