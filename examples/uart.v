// A serial transmitter and receiver (a start bit, eight data bits, a stop bit), and a bench that joins them.
`timescale 1ns / 1ns

module uart_tx(clk, rst, start, data, line, busy);
  parameter CLOCKS_PER_BIT = 16;
  input clk, rst, start;
  input [7:0] data;
  output line, busy;

  reg [9:0] frame;
  reg [3:0] bits_left;
  reg [7:0] ticks;

  assign line = frame[0];
  assign busy = bits_left != 0;

  always @(posedge clk)
    if (rst) begin
      frame <= 10'h3ff;
      bits_left <= 0;
      ticks <= 0;
    end else if (!busy) begin
      if (start) begin
        frame <= {1'b1, data, 1'b0};
        bits_left <= 10;
      end
    end else if (ticks == CLOCKS_PER_BIT - 1) begin
      frame <= {1'b1, frame[9:1]};
      bits_left <= bits_left - 1;
      ticks <= 0;
    end else
      ticks <= ticks + 1;
endmodule

module uart_rx(clk, rst, line, data, valid);
  parameter CLOCKS_PER_BIT = 16;
  input clk, rst, line;
  output [7:0] data;
  output valid;

  localparam IDLE = 0, START = 1, DATA = 2, STOP = 3;

  reg [7:0] data;
  reg valid;
  reg [1:0] state;
  reg [2:0] bits_read;
  reg [7:0] ticks;

  // Each bit is sampled in its middle.
  always @(posedge clk) begin
    valid <= 0;
    if (rst) begin
      state <= IDLE;
      bits_read <= 0;
      ticks <= 0;
    end else if (ticks != 0)
      ticks <= ticks - 1;
    else
      case (state)
        IDLE:
          if (!line) begin
            state <= START;
            ticks <= CLOCKS_PER_BIT / 2 - 1;
          end
        START: begin
          state <= DATA;
          ticks <= CLOCKS_PER_BIT - 1;
        end
        DATA: begin
          data <= {line, data[7:1]};
          bits_read <= bits_read + 1;
          ticks <= CLOCKS_PER_BIT - 1;
          if (bits_read == 7) state <= STOP;
        end
        STOP: begin
          valid <= line;
          state <= IDLE;
        end
      endcase
  end
endmodule

module uart_bench;
  reg clk, rst, start;
  reg [7:0] sent;
  wire line, busy, valid;
  wire [7:0] received;

  uart_tx #(4) tx(.clk(clk), .rst(rst), .start(start), .data(sent), .line(line), .busy(busy));
  uart_rx #(4) rx(.clk(clk), .rst(rst), .line(line), .data(received), .valid(valid));

  always #5 clk = ~clk;

  always @(posedge clk)
    if (valid) $display("%0d ns: received %0h", $time, received);

  initial begin
    clk = 0;
    rst = 1;
    start = 0;
    sent = 8'h41;
    #22 rst = 0;
    repeat (4) begin
      @(negedge clk) start = 1;
      $display("%0d ns: sending %0h", $time, sent);
      @(negedge clk) start = 0;
      wait (!busy);
      sent = sent + 8'h2b;
    end
    #50 $finish;
  end
endmodule
