// An automatic task waits on what its arguments select, and only for a change or an edge of that.
module tb;
  reg [7:0] mem [0:3];
  reg [3:0] bits;
  reg [7:0] v;
  integer k;

  task automatic change_of_word(input integer j);
    begin
      @(mem[j]) $display("%0t: word %0d became %0d", $time, j, mem[j]);
    end
  endtask

  task automatic edges_of_bit(input integer j);
    begin
      @(posedge bits[j]) $display("%0t: bit %0d rose", $time, j);
      @(negedge bits[j]) $display("%0t: bit %0d fell", $time, j);
    end
  endtask

  task automatic either(input integer j);
    integer offset;
    begin
      offset = j + 1;
      @(mem[j] or bits[offset] or v[offset+:2]) $display("%0t: word %0d or bit %0d or bits of v", $time, j, offset);
    end
  endtask

  initial begin
    for (k = 0; k < 4; k = k + 1) mem[k] = k;
    bits = 4'b0100;
    v = 0;
    #1 change_of_word(2);
    edges_of_bit(2);
    either(1);
    either(0);
    $display("%0t: done", $time);
  end

  initial begin
    #2 mem[1] = 5;
    #1 mem[2] = 2;
    #1 mem[2] = 6;
    #1 bits[1] = 1;
    #1 bits[2] = 0;
    #1 bits[2] = 1;
    #1 bits[2] = 1;
    #1 bits[3] = 0;
    #1 bits[2] = 0;
    #1 mem[0] = 1;
    #1 bits[2] = 1;
    #1 v[2] = 1;
    #1 v[1] = 1;
  end
endmodule
