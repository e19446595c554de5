#!/usr/bin/env python3
"""Print a large Verilog design: workloads.py netlist|rtl|buses|templates SIZE."""
import random
import sys


def netlist(gates):
    """One flat module, as a synthesis tool writes it; every other wire is implicit."""
    pick = random.Random(1)
    yield "module top(n0, n1, y);\ninput n0, n1;\noutput y;"
    for i in range(2, gates + 2, 2):
        yield f"wire n{i};"
    for i in range(2, gates + 2):
        kind = pick.choice(["and", "or", "xor", "nand", "nor"])
        yield f"{kind} g{i}(n{i}, n{i - 1}, n{pick.randrange(max(0, i - 50), i)});"
    yield f"assign y = n{gates + 1};\nendmodule"


def rtl(modules):
    """Many register-transfer modules of about a hundred lines, chained under one top."""
    for m in range(modules):
        yield f"module stage{m}(clk, rst, d, q);\ninput clk, rst;\ninput [15:0] d;\noutput [15:0] q;"
        for r in range(8):
            source = f"r{r - 1}" if r else "d"
            yield f"""reg [15:0] r{r};
wire [15:0] w{r};
assign w{r} = ({source} ^ 16'h{(m * 8 + r) % 65536:04x}) + {{d[7:0], d[15:8]}};
always @(posedge clk)
  if (rst) r{r} <= 0;
  else case (d[1:0])
    2'd0: r{r} <= w{r};
    2'd1: r{r} <= r{r} + w{r};
    2'd2: r{r}[7:0] <= w{r}[15:8];
    default: r{r} <= r{r} >> 1;
  endcase"""
        yield "assign q = r7;\nendmodule"
    yield "module top(clk, rst, s0);\ninput clk, rst;\ninput [15:0] s0;"
    for m in range(modules):
        yield f"wire [15:0] s{m + 1};\nstage{m} u{m}(.clk(clk), .rst(rst), .d(s{m}), .q(s{m + 1}));"
    yield "endmodule"


def buses(rows):
    """One module of assignments to slices and of instances bound to bits and expressions."""
    yield "module slice(a, b, y);\ninput a, b;\noutput y;\nassign y = a ^ b;\nendmodule"
    yield "module top(v0);\ninput [7:0] v0;"
    for i in range(1, rows + 1):
        yield f"""wire [7:0] v{i};
wire t{i};
slice u{i}(.a(v{i - 1}[0]), .b(v{i - 1}[1] & v{i - 1}[2]), .y(t{i}));
assign v{i}[7:1] = v{i - 1}[6:0];
assign v{i}[0] = t{i};"""
    yield "endmodule"


def templates(instances):
    """Instances of a few parameterised modules, nested, with many different values."""
    yield """module lane #(parameter W = 8, parameter signed [4:0] S = 1) (clk, d, q);
localparam TOP = W - 1;
input clk;
input [TOP:0] d;
output reg [TOP:0] q;
wire [W + S:0] wide = {d, {S + 1{d[0]}}};
always @(posedge clk) q <= (wide >> S) + d[TOP -: (W > 2 ? 2 : 1)];
endmodule
module pair #(parameter W = 4, parameter D = 2) (clk, d, q);
input clk;
input [W - 1:0] d;
output [W - 1:0] q;
wire [W - 1:0] m;
reg [W * D - 1:0] history;
lane #(.W(W), .S(D)) first(clk, d, m);
lane #(W, D - 1) second(clk, m ^ history[W - 1:0], q);
always @(posedge clk) history <= {history, q};
endmodule
module top(clk, d, y);
input clk;
input [63:0] d;
output [63:0] y;"""
    pick = random.Random(2)
    for i in range(instances):
        width = pick.randrange(1, 33)
        if i % 3:
            yield f"wire [{width - 1}:0] o{i};\npair #({width}, {pick.randrange(1, 5)}) u{i}(clk, d[{width - 1}:0], o{i});"
        else:
            yield f"wire [{width - 1}:0] o{i};\nlane #(.W({width})) u{i}(clk, d[{width - 1}:0], o{i});"
    yield "assign y = " + " ^ ".join(f"o{i}" for i in range(min(instances, 64))) + ";\nendmodule"


WORKLOADS = {"netlist": netlist, "rtl": rtl, "buses": buses, "templates": templates}


def write(name, size, file):
    for line in WORKLOADS[name](size):
        print(line, file=file)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in WORKLOADS:
        sys.exit(__doc__)
    write(sys.argv[1], int(sys.argv[2]), sys.stdout)
