/*
 * Puts five gates, made by macros, through one run and prints a string of samples for each, with a
 * character for every nanosecond. Each gate needs its macro twice with the same arguments, ending
 * in IMP in the module body and in DEC in the constructor.
 */
#include "gate_macros_inverter.h"

SC_MODULE(gates) {
    sc_in<bool> a;
    sc_in_resolved enable;
    sc_out<bool> parity;
    sc_signal<bool> b, c, alone, slow, first, second;
    sc_signal_resolved bus;

    SC_XOR3_IMP(g1, parity, a, b, c);
    SC_NAND1_IMP(g2, alone, a);
    SC_AND2_DELAY_IMP(g3, 2, 2 * 2, SC_NS, slow, a, b);
    SC_NOT2_IMP(g4, first, second, enable);
    SC_BUFIF1_DELAY_IMP(g5, 1, 2, 3, SC_NS, bus, a, enable);

    SC_CTOR(gates) {
        SC_XOR3_DEC(g1, parity, a, b, c);
        SC_NAND1_DEC(g2, alone, a);
        SC_AND2_DELAY_DEC(g3, 2, 2 * 2, SC_NS, slow, a, b);
        SC_NOT2_DEC(g4, first, second, enable);
        SC_BUFIF1_DELAY_DEC(g5, 1, 2, 3, SC_NS, bus, a, enable);
    }
};

int sc_main(int, char*[]) {
    sc_signal<bool> a, parity;
    sc_signal_resolved enable;
    gates dut("dut");
    dut.a(a);
    dut.enable(enable);
    dut.parity(parity);
    // Stays high while c is never written and so stays low, which makes parity the inverse of a.
    dut.b = true;

    // One character a nanosecond. The last pulse of `a` is shorter than the delay of g3.
    const std::string inputs = "00000111110000010000";
    const std::string enables = "00000111111110000000";
    std::string parities, alones, slows, nots, buses;
    for (std::size_t time = 0; time < inputs.size(); ++time) {
        a = inputs[time] == '1';
        enable = sc_logic(enables[time]);
        // Samples are taken halfway between input changes, clear of the whole nanoseconds at which
        // delays end.
        sc_start(0.5, SC_NS);
        parities += parity ? '1' : '0';
        alones += dut.alone ? '1' : '0';
        slows += dut.slow ? '1' : '0';
        // Both outputs in one digit, 0 to 2.
        nots += static_cast<char>('0' + dut.first + dut.second);
        buses += time < 3 ? '-' : dut.bus.read().to_char();
        sc_start(0.5, SC_NS);
    }
    std::cout << "xor    " << parities << "\nnand   " << alones << "\nand    " << slows << "\nnot    " << nots
              << "\nbufif1 " << buses << '\n';
    return 0;
}
