// An input that its module drives too is a net of several drivers, joined with a net outside it.
module sub(input [1:0] w, input en, output [1:0] y);
  assign w = en ? 2'b01 : 2'bzz;
  assign y = w;
endmodule

module halves(input [3:0] bus, output [3:0] seen);
  assign bus[3:2] = 2'b10;
  not (bus[1], bus[2]);
  assign seen = bus;
endmodule

module increment(output [3:0] o, input [3:0] i);
  assign o = i + 4'd1;
endmodule

module counted(input [3:0] w, input [3:0] base, output [3:0] seen);
  increment step(w, base);
  assign seen = w;
endmodule

module tb;
  reg [1:0] a = 2'bzz;
  reg on = 0, off = 0;
  reg [3:0] low = 4'bzzz1;
  wire [1:0] n = a;
  wire [1:0] y1, y2, y3, y4, y5;
  wire [3:0] seen, joined, next;
  reg [3:0] base = 4'd5;
  tri [3:0] shared;

  sub from_reg(a, on, y1);
  sub from_net(n, on, y2);
  sub from_literal(2'bzz, on, y3);
  sub open(, on, y4);
  sub same_reg(a, off, y5);
  halves parts(low, seen);
  halves on_net(shared, joined);
  assign shared[0] = 1'b0;
  counted by_instance(4'bzzzz, base, next);

  initial begin
    #1 $display("released: %0d %0d %0d", n === 2'bzz, from_net.w === 2'bzz, from_reg.w === 2'bzz);
    on = 1;
    #1 $display("driven inside: %0d %0d %0d %0d net=%0d reg=%0d", y1, y2, y3, y4, n, a === 2'bzz);
    a = 2'b01;
    #1 $display("both agree: %0d %0d other=%0d", y1, y2, y5);
    on = 0;
    a = 2'b10;
    #1 $display("outside only: %0d %0d %0d", y1, y2, n);
    $display("halves: %0d %0d low=%0d", seen, joined, shared);
    $display("by an instance: %0d", next);
    base = 9;
    #1 $display("by an instance: %0d", next);
  end
endmodule
