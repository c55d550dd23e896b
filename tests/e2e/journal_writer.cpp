// Appends journal lines over and over through the program's journal service,
// so that a test can kill it in the middle of an append:
// plusszo_journal_writer <file> <run> [lines]. Line n of a run is a right
// answer n to 7+3 with the run's number as its seconds. Prints "ready" before
// the first append and n after each one that stored its line; stops after the
// given number of lines, with exit code 1 when an append failed.
#include "platform/Journal.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    const auto journal = platform::MakeJournal(argv[1]);
    const std::string run = argv[2];
    const long lines = argc == 4 ? std::stol(argv[3]) : -1;
    const std::string start = "\xEF\xBB\xBFIdőpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc\n";
    std::printf("ready\n");
    std::fflush(stdout);
    for (long n = 1; lines < 0 || n <= lines; ++n) {
        journal->Append(start, "2027-01-04T20:51:07,összeadás,7,3,10," + std::to_string(n) + ",helyes,gépelés," + run + "\n");
        if (!journal->Problem().isEmpty()) {
            std::fprintf(stderr, "%s\n", journal->Problem().toUtf8().constData());
            return 1;
        }
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
