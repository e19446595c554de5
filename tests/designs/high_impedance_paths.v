// The ways by which a z reaches a bus. If one turns it into 0, the released driver fights the other.
module through_wire(input enable, input [3:0] value, output [3:0] y);
    wire [3:0] gated = enable ? value : 4'bz;
    assign y = gated;
endmodule

module through_function(input enable, output [3:0] y);
    function [3:0] gated(input on); gated = on ? 4'd12 : 4'bz; endfunction
    assign y = gated(enable);
endmodule

module pull_up(input line, output level);
    assign level = line === 1'bz ? 1'b1 : line;
endmodule

module pad(inout io, input enable, input value, output seen);
    assign io = enable ? value : 1'bz;
    assign seen = io;
endmodule

module low_half(output [7:0] y);
    assign y[3:0] = 4'd5;
endmodule

module high_half(output [7:0] y);
    assign y[7:4] = 4'd3;
endmodule

module tb;
    reg [3:0] enable = 0, driver = 4'bz;
    wire [3:0] bus = driver;
    wire [7:0] halves;
    wire level, seen;
    task put(input [3:0] value); driver = value; endtask

    through_wire first(enable[0], 4'd5, bus);
    through_function second(enable[1], bus);
    pad third(bus[1], enable[2], 1'b0, seen);
    pull_up pulled(bus[1], level);
    low_half low(halves);
    high_half high(halves);

    initial begin
        #1 $display("released %0d halves %0h", level, halves);
        enable = 1; #1 $display("wire %0d", bus);
        enable = 2; #1 $display("function %0d", bus);
        enable = 4; #1 $display("pad %0d %0d", level, seen);
        enable = 0; put(10); #1 $display("task %0d %0d", bus, seen);
        enable = 1; put(4'bz); #1 $display("task released %0d", bus);
    end
endmodule
