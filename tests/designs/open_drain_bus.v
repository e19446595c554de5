// A master writes and reads a register of a slave over open-drain lines.
module slave #(parameter [6:0] ADDRESS = 7'h50) (input scl, inout sda);
  reg pull = 0, active = 0, selected = 0, reading = 0;
  reg [3:0] count = 0;
  reg [7:0] shift = 0, value = 8'h00;
  reg first = 1;
  wire level = sda !== 1'b0;
  assign sda = pull ? 1'b0 : 1'bz;
  always @(negedge level) if (scl) begin active = 1; count = 0; first = 1; reading = 0; end
  always @(posedge level) if (scl) active = 0;
  always @(posedge scl) if (active) begin
    if (count < 8) shift = {shift[6:0], level};
    count = count + 1;
  end
  always @(negedge scl) if (active) begin
    if (count == 8) begin
      if (first) selected = shift[7:1] == ADDRESS;
      else if (selected && !reading) value = shift;
      pull <= #1 selected && !reading;
      reading = first && shift[0];
      first = 0;
    end else begin
      if (count == 9) count = 0;
      pull <= #1 selected && reading && !value[7 - count];
    end
  end
endmodule

module tb;
  reg scl = 1, low = 0, ack;
  reg [7:0] got;
  wire sda = low ? 1'b0 : 1'bz;
  slave first(scl, sda);
  slave #(7'h23) second(.scl(scl), .sda(sda));
  task clock(input out, output in);
    begin #3 low = !out; #2 scl = 1; #2 in = sda === 1'bz; #3 scl = 0; end
  endtask
  task transfer(input [7:0] out, output [7:0] in);
    integer i;
    begin
      for (i = 7; i >= 0; i = i - 1) clock(out[i], in[i]);
      clock(1, ack);
    end
  endtask
  task access(input [6:0] address, input read, input [7:0] data);
    begin
      #5 low = 1; #5 scl = 0;
      transfer({address, read}, got);
      $write("%0h %0s %0s", address, read ? "read" : "write", ack ? "nack" : "ack");
      transfer(read ? 8'hff : data, got);
      $display(" %0h at %0d", got, $time);
      #3 low = 1; #2 scl = 1; #5 low = 0;
    end
  endtask
  initial begin
    access(7'h50, 0, 8'ha5); access(7'h23, 0, 8'h3c); access(7'h11, 0, 8'h01);
    access(7'h50, 1, 0); access(7'h23, 1, 0);
  end
endmodule
