// The bench calls the gate macros itself, and takes only the include from here.
module inverter(output y, input a);
  not (y, a);
endmodule
