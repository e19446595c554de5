// What one process sees of another's blocking writes, and of its own. Each case has a time of its own.
module tb;
    // Two checkers count in the same delta cycle.
    reg clk = 0;
    integer errors = 0;
    wire failed = errors != 0;
    always @(posedge clk) errors = errors + 1;
    always @(posedge clk) errors = errors + 10;
    initial begin #1 clk = 1; #1 $display("errors %0d", errors); end

    // Two callers take a lock in the same delta cycle.
    reg lock = 0;
    integer holders = 0;
    task automatic critical;
        begin
            while (lock) @(lock);
            lock = 1; holders = holders + 1;
            #3 $display("holders %0d at %0d", holders, $time);
            holders = holders - 1; lock = 0;
        end
    endtask
    initial #10 critical;
    initial #10 critical;

    // A block that clears its own trigger runs once.
    reg request = 0;
    integer served = 0;
    always @(request) begin served = served + 1; request = 0; end
    initial begin #20 served = 0; request = 1; #1 $display("served %0d", served); end

    // A block runs neither before its trigger is written, nor for a bit that it does not list.
    reg trigger, flag = 0;
    reg [3:0] a = 0, b = 0, held = 0;
    always @(trigger) flag = 1;
    always @(a[0]) held = b;
    initial begin #30 b = 9; #1 a = 2; #1 $display("flag %0d held %0d", flag, held); trigger = 1; end

    // Arguments are computed from left to right, and a seed may be any variable.
    reg [7:0] count = 0;
    reg [31:0] seed = 7;
    function [7:0] next(input unused); begin count = count + 1; next = count; end endfunction
    task show(input [7:0] first, input [7:0] second); $display("%0d %0d", first, second); endtask
    initial begin
        #40 show($random, $random);
        $display("%0d %0d", next(0), next(0));
        show($random(seed), 0);
        $display("seed %0d", seed);
        $display("computed once: %0h", {2{$random}});
    end
endmodule
