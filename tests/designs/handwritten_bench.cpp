/*
 * Runs one accumulator with its default template arguments and one with 40 and 3, on a shared
 * clock but with signals of their own, and prints ports and inner state after each of four cycles.
 */
#include "handwritten_bench_accumulator.h"

template <class Model, int Width>
struct Bench {
    explicit Bench(const char* name, sc_signal<bool>& clk) : model(name) {
        model.clk(clk);
        model.clear(clear);
        model.amount(amount);
        model.total(total);
        model.delta(delta);
        model.bus(bus);
    }

    void Print() const {
        // The plus promotes a narrow integer, so that it prints as a number and not as a
        // character.
        std::cout << model.name() << " last=" << +Model::LAST << " edges=" << model.edges << " total=" << total
                  << " top=" << model.top.read() << " delta=" << delta << " bus=" << bus << '\n';
    }

    sc_signal<bool> clear;
    sc_signal<sc_uint<Width>> amount, total;
    sc_signal<sc_int<8>> delta;
    sc_signal_rv<4> bus;
    Model model;
};

int sc_main(int, char*[]) {
    sc_signal<bool> clk;
    Bench<accumulator<>, 8> plain("plain", clk);
    // The design itself never asks for these values.
    Bench<accumulator<40, 3>, 40> wide("wide", clk);
    plain.amount = 101;
    // Needs 37 bits, so it is lost in anything of 32.
    wide.amount = 100000000001;
    for (int cycle = 1; cycle <= 4; ++cycle) {
        plain.clear = cycle == 4;
        for (const bool level : {false, true}) {
            clk = level;
            sc_start(5, SC_NS);
        }
        plain.Print();
        wide.Print();
    }
    return 0;
}
