// Fixture: braces in literals, comments and directives open nothing; only
// the first branch of a conditional is read.

namespace fixture {

const char* const kRaw = R"text(
int Fake() {
    int fake0 = {0};
    int fake1 = {1};
    int fake2 = {2};
    int fake3 = {3};
    int fake4 = {4};
    int fake5 = {5};
    int fake6 = {6};
    int fake7 = {7};
    int fake8 = {8};
    int fake9 = {9};
    int fake10 = {10};
    int fake11 = {11};
    int fake12 = {12};
    int fake13 = {13};
    int fake14 = {14};
    int fake15 = {15};
    int fake16 = {16};
    int fake17 = {17};
    int fake18 = {18};
    int fake19 = {19};
    int fake20 = {20};
    int fake21 = {21};
    int fake22 = {22};
    int fake23 = {23};
    int fake24 = {24};
    int fake25 = {25};
    int fake26 = {26};
    int fake27 = {27};
    int fake28 = {28};
    int fake29 = {29};
    int fake30 = {30};
    int fake31 = {31};
    int fake32 = {32};
    int fake33 = {33};
    int fake34 = {34};
    int fake35 = {35};
    int fake36 = {36};
    int fake37 = {37};
    int fake38 = {38};
    int fake39 = {39};
    int fake40 = {40};
    int fake41 = {41};
    int fake42 = {42};
    int fake43 = {43};
    int fake44 = {44};
    int fake45 = {45};
    int fake46 = {46};
    int fake47 = {47};
    int fake48 = {48};
    int fake49 = {49};
    int fake50 = {50};
    int fake51 = {51};
    int fake52 = {52};
    int fake53 = {53};
    int fake54 = {54};
    int fake55 = {55};
    int fake56 = {56};
    int fake57 = {57};
    int fake58 = {58};
    int fake59 = {59};
    int fake60 = {60};
    int fake61 = {61};
    int fake62 = {62};
    int fake63 = {63};
    int fake64 = {64};
    int fake65 = {65};
    int fake66 = {66};
    int fake67 = {67};
    int fake68 = {68};
    int fake69 = {69};
    int fake70 = {70};
    int fake71 = {71};
    int fake72 = {72};
    int fake73 = {73};
    int fake74 = {74};
    int fake75 = {75};
    int fake76 = {76};
    int fake77 = {77};
    int fake78 = {78};
    int fake79 = {79};
    int fake80 = {80};
    int fake81 = {81};
    int fake82 = {82};
    int fake83 = {83};
    int fake84 = {84};
    int fake85 = {85};
    int fake86 = {86};
    int fake87 = {87};
    int fake88 = {88};
    int fake89 = {89};
    int fake90 = {90};
    int fake91 = {91};
    int fake92 = {92};
    int fake93 = {93};
    int fake94 = {94};
    int fake95 = {95};
    int fake96 = {96};
    int fake97 = {97};
    int fake98 = {98};
    int fake99 = {99};
}
)text";

const char* const kQuoted =
    "int fake0() { return 0; }\n"
    "int fake1() { return 1; }\n"
    "int fake2() { return 2; }\n"
    "int fake3() { return 3; }\n"
    "int fake4() { return 4; }\n"
    "int fake5() { return 5; }\n"
    "int fake6() { return 6; }\n"
    "int fake7() { return 7; }\n"
    "int fake8() { return 8; }\n"
    "int fake9() { return 9; }\n"
    "int fake10() { return 10; }\n"
    "int fake11() { return 11; }\n"
    "int fake12() { return 12; }\n"
    "int fake13() { return 13; }\n"
    "int fake14() { return 14; }\n"
    "int fake15() { return 15; }\n"
    "int fake16() { return 16; }\n"
    "int fake17() { return 17; }\n"
    "int fake18() { return 18; }\n"
    "int fake19() { return 19; }\n"
    "int fake20() { return 20; }\n"
    "int fake21() { return 21; }\n"
    "int fake22() { return 22; }\n"
    "int fake23() { return 23; }\n"
    "int fake24() { return 24; }\n"
    "int fake25() { return 25; }\n"
    "int fake26() { return 26; }\n"
    "int fake27() { return 27; }\n"
    "int fake28() { return 28; }\n"
    "int fake29() { return 29; }\n"
    "int fake30() { return 30; }\n"
    "int fake31() { return 31; }\n"
    "int fake32() { return 32; }\n"
    "int fake33() { return 33; }\n"
    "int fake34() { return 34; }\n"
    "int fake35() { return 35; }\n"
    "int fake36() { return 36; }\n"
    "int fake37() { return 37; }\n"
    "int fake38() { return 38; }\n"
    "int fake39() { return 39; }\n"
    "int fake40() { return 40; }\n"
    "int fake41() { return 41; }\n"
    "int fake42() { return 42; }\n"
    "int fake43() { return 43; }\n"
    "int fake44() { return 44; }\n"
    "int fake45() { return 45; }\n"
    "int fake46() { return 46; }\n"
    "int fake47() { return 47; }\n"
    "int fake48() { return 48; }\n"
    "int fake49() { return 49; }\n"
    "int fake50() { return 50; }\n"
    "int fake51() { return 51; }\n"
    "int fake52() { return 52; }\n"
    "int fake53() { return 53; }\n"
    "int fake54() { return 54; }\n"
    "int fake55() { return 55; }\n"
    "int fake56() { return 56; }\n"
    "int fake57() { return 57; }\n"
    "int fake58() { return 58; }\n"
    "int fake59() { return 59; }\n"
    "int fake60() { return 60; }\n"
    "int fake61() { return 61; }\n"
    "int fake62() { return 62; }\n"
    "int fake63() { return 63; }\n"
    "int fake64() { return 64; }\n"
    "int fake65() { return 65; }\n"
    "int fake66() { return 66; }\n"
    "int fake67() { return 67; }\n"
    "int fake68() { return 68; }\n"
    "int fake69() { return 69; }\n"
    "int fake70() { return 70; }\n"
    "int fake71() { return 71; }\n"
    "int fake72() { return 72; }\n"
    "int fake73() { return 73; }\n"
    "int fake74() { return 74; }\n"
    "int fake75() { return 75; }\n"
    "int fake76() { return 76; }\n"
    "int fake77() { return 77; }\n"
    "int fake78() { return 78; }\n"
    "int fake79() { return 79; }\n"
    "int fake80() { return 80; }\n"
    "int fake81() { return 81; }\n"
    "int fake82() { return 82; }\n"
    "int fake83() { return 83; }\n"
    "int fake84() { return 84; }\n"
    "int fake85() { return 85; }\n"
    "int fake86() { return 86; }\n"
    "int fake87() { return 87; }\n"
    "int fake88() { return 88; }\n"
    "int fake89() { return 89; }\n"
    "int fake90() { return 90; }\n"
    "int fake91() { return 91; }\n"
    "int fake92() { return 92; }\n"
    "int fake93() { return 93; }\n"
    "int fake94() { return 94; }\n"
    "int fake95() { return 95; }\n"
    "int fake96() { return 96; }\n"
    "int fake97() { return 97; }\n"
    "int fake98() { return 98; }\n"
    "int fake99() { return 99; }\n"
    "int fake100() { return 100; }\n"
    "int fake101() { return 101; }\n"
    "int fake102() { return 102; }\n"
    "int fake103() { return 103; }\n"
    "int fake104() { return 104; }\n"
    "}";

/*
int Commented() {
    int fake0 = {0};
    int fake1 = {1};
    int fake2 = {2};
    int fake3 = {3};
    int fake4 = {4};
    int fake5 = {5};
    int fake6 = {6};
    int fake7 = {7};
    int fake8 = {8};
    int fake9 = {9};
    int fake10 = {10};
    int fake11 = {11};
    int fake12 = {12};
    int fake13 = {13};
    int fake14 = {14};
    int fake15 = {15};
    int fake16 = {16};
    int fake17 = {17};
    int fake18 = {18};
    int fake19 = {19};
    int fake20 = {20};
    int fake21 = {21};
    int fake22 = {22};
    int fake23 = {23};
    int fake24 = {24};
    int fake25 = {25};
    int fake26 = {26};
    int fake27 = {27};
    int fake28 = {28};
    int fake29 = {29};
    int fake30 = {30};
    int fake31 = {31};
    int fake32 = {32};
    int fake33 = {33};
    int fake34 = {34};
    int fake35 = {35};
    int fake36 = {36};
    int fake37 = {37};
    int fake38 = {38};
    int fake39 = {39};
    int fake40 = {40};
    int fake41 = {41};
    int fake42 = {42};
    int fake43 = {43};
    int fake44 = {44};
    int fake45 = {45};
    int fake46 = {46};
    int fake47 = {47};
    int fake48 = {48};
    int fake49 = {49};
    int fake50 = {50};
    int fake51 = {51};
    int fake52 = {52};
    int fake53 = {53};
    int fake54 = {54};
    int fake55 = {55};
    int fake56 = {56};
    int fake57 = {57};
    int fake58 = {58};
    int fake59 = {59};
    int fake60 = {60};
    int fake61 = {61};
    int fake62 = {62};
    int fake63 = {63};
    int fake64 = {64};
    int fake65 = {65};
    int fake66 = {66};
    int fake67 = {67};
    int fake68 = {68};
    int fake69 = {69};
    int fake70 = {70};
    int fake71 = {71};
    int fake72 = {72};
    int fake73 = {73};
    int fake74 = {74};
    int fake75 = {75};
    int fake76 = {76};
    int fake77 = {77};
    int fake78 = {78};
    int fake79 = {79};
    int fake80 = {80};
    int fake81 = {81};
    int fake82 = {82};
    int fake83 = {83};
    int fake84 = {84};
    int fake85 = {85};
    int fake86 = {86};
    int fake87 = {87};
    int fake88 = {88};
    int fake89 = {89};
    int fake90 = {90};
    int fake91 = {91};
    int fake92 = {92};
    int fake93 = {93};
    int fake94 = {94};
    int fake95 = {95};
    int fake96 = {96};
    int fake97 = {97};
    int fake98 = {98};
    int fake99 = {99};
}
*/

#define OPEN_BRACE {
#define SPLIT_MACRO(x) \
    if (x) {           \
    }

const char kQuote = '"';
const char kOpen = '{';
const int kMillion = 1'000'000;

#if 1
int Twice(int x) {
#else
int Twice(long x) {
#endif
    int total = 0;
    total += x * 0;
    total += x * 1;
    total += x * 2;
    total += x * 3;
    total += x * 4;
    total += x * 5;
    total += x * 6;
    total += x * 7;
    total += x * 8;
    total += x * 9;
    total += x * 10;
    total += x * 11;
    total += x * 12;
    total += x * 13;
    total += x * 14;
    total += x * 15;
    total += x * 16;
    total += x * 17;
    total += x * 18;
    total += x * 19;
    total += x * 20;
    total += x * 21;
    total += x * 22;
    total += x * 23;
    total += x * 24;
    total += x * 25;
    total += x * 26;
    total += x * 27;
    total += x * 28;
    total += x * 29;
    total += x * 30;
    total += x * 31;
    total += x * 32;
    total += x * 33;
    total += x * 34;
    total += x * 35;
    total += x * 36;
    total += x * 37;
    total += x * 38;
    total += x * 39;
    total += x * 40;
    total += x * 41;
    total += x * 42;
    total += x * 43;
    total += x * 44;
    total += x * 45;
    total += x * 46;
    total += x * 47;
    total += x * 48;
    total += x * 49;
    total += x * 50;
    total += x * 51;
    total += x * 52;
    total += x * 53;
    total += x * 54;
    total += x * 55;
    total += x * 56;
    total += x * 57;
    total += x * 58;
    total += x * 59;
    total += x * 60;
    total += x * 61;
    total += x * 62;
    total += x * 63;
    total += x * 64;
    total += x * 65;
    total += x * 66;
    total += x * 67;
    total += x * 68;
    total += x * 69;
    total += x * 70;
    total += x * 71;
    total += x * 72;
    total += x * 73;
    total += x * 74;
    total += x * 75;
    total += x * 76;
    total += x * 77;
    total += x * 78;
    total += x * 79;
    total += x * 80;
    total += x * 81;
    total += x * 82;
    total += x * 83;
    total += x * 84;
    total += x * 85;
    total += x * 86;
    total += x * 87;
    total += x * 88;
    total += x * 89;
    total += x * 90;
    total += x * 91;
    total += x * 92;
    total += x * 93;
    total += x * 94;
    total += x * 95;
    total += x * 96;
    total += x * 97;
    total += x * 98;
    total += x * 99;
    return total;
}

}  // namespace fixture
