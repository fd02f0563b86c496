// Fixture: a long class body of short member functions, a constructor
// with brace initializers and a long table are no long functions.

namespace fixture {

class LongClass {
public:
    LongClass() : m_Value{1}, m_Other{2} {}

    int Get0() const { return m_Value + 0; }
    int Get1() const { return m_Value + 1; }
    int Get2() const { return m_Value + 2; }
    int Get3() const { return m_Value + 3; }
    int Get4() const { return m_Value + 4; }
    int Get5() const { return m_Value + 5; }
    int Get6() const { return m_Value + 6; }
    int Get7() const { return m_Value + 7; }
    int Get8() const { return m_Value + 8; }
    int Get9() const { return m_Value + 9; }
    int Get10() const { return m_Value + 10; }
    int Get11() const { return m_Value + 11; }
    int Get12() const { return m_Value + 12; }
    int Get13() const { return m_Value + 13; }
    int Get14() const { return m_Value + 14; }
    int Get15() const { return m_Value + 15; }
    int Get16() const { return m_Value + 16; }
    int Get17() const { return m_Value + 17; }
    int Get18() const { return m_Value + 18; }
    int Get19() const { return m_Value + 19; }
    int Get20() const { return m_Value + 20; }
    int Get21() const { return m_Value + 21; }
    int Get22() const { return m_Value + 22; }
    int Get23() const { return m_Value + 23; }
    int Get24() const { return m_Value + 24; }
    int Get25() const { return m_Value + 25; }
    int Get26() const { return m_Value + 26; }
    int Get27() const { return m_Value + 27; }
    int Get28() const { return m_Value + 28; }
    int Get29() const { return m_Value + 29; }
    int Get30() const { return m_Value + 30; }
    int Get31() const { return m_Value + 31; }
    int Get32() const { return m_Value + 32; }
    int Get33() const { return m_Value + 33; }
    int Get34() const { return m_Value + 34; }
    int Get35() const { return m_Value + 35; }
    int Get36() const { return m_Value + 36; }
    int Get37() const { return m_Value + 37; }
    int Get38() const { return m_Value + 38; }
    int Get39() const { return m_Value + 39; }
    int Get40() const { return m_Value + 40; }
    int Get41() const { return m_Value + 41; }
    int Get42() const { return m_Value + 42; }
    int Get43() const { return m_Value + 43; }
    int Get44() const { return m_Value + 44; }
    int Get45() const { return m_Value + 45; }
    int Get46() const { return m_Value + 46; }
    int Get47() const { return m_Value + 47; }
    int Get48() const { return m_Value + 48; }
    int Get49() const { return m_Value + 49; }
    int Get50() const { return m_Value + 50; }
    int Get51() const { return m_Value + 51; }
    int Get52() const { return m_Value + 52; }
    int Get53() const { return m_Value + 53; }
    int Get54() const { return m_Value + 54; }
    int Get55() const { return m_Value + 55; }
    int Get56() const { return m_Value + 56; }
    int Get57() const { return m_Value + 57; }
    int Get58() const { return m_Value + 58; }
    int Get59() const { return m_Value + 59; }
    int Get60() const { return m_Value + 60; }
    int Get61() const { return m_Value + 61; }
    int Get62() const { return m_Value + 62; }
    int Get63() const { return m_Value + 63; }
    int Get64() const { return m_Value + 64; }
    int Get65() const { return m_Value + 65; }
    int Get66() const { return m_Value + 66; }
    int Get67() const { return m_Value + 67; }
    int Get68() const { return m_Value + 68; }
    int Get69() const { return m_Value + 69; }
    int Get70() const { return m_Value + 70; }
    int Get71() const { return m_Value + 71; }
    int Get72() const { return m_Value + 72; }
    int Get73() const { return m_Value + 73; }
    int Get74() const { return m_Value + 74; }
    int Get75() const { return m_Value + 75; }
    int Get76() const { return m_Value + 76; }
    int Get77() const { return m_Value + 77; }
    int Get78() const { return m_Value + 78; }
    int Get79() const { return m_Value + 79; }
    int Get80() const { return m_Value + 80; }
    int Get81() const { return m_Value + 81; }
    int Get82() const { return m_Value + 82; }
    int Get83() const { return m_Value + 83; }
    int Get84() const { return m_Value + 84; }
    int Get85() const { return m_Value + 85; }
    int Get86() const { return m_Value + 86; }
    int Get87() const { return m_Value + 87; }
    int Get88() const { return m_Value + 88; }
    int Get89() const { return m_Value + 89; }
    int Get90() const { return m_Value + 90; }
    int Get91() const { return m_Value + 91; }
    int Get92() const { return m_Value + 92; }
    int Get93() const { return m_Value + 93; }
    int Get94() const { return m_Value + 94; }
    int Get95() const { return m_Value + 95; }
    int Get96() const { return m_Value + 96; }
    int Get97() const { return m_Value + 97; }
    int Get98() const { return m_Value + 98; }
    int Get99() const { return m_Value + 99; }
    int Get100() const { return m_Value + 100; }
    int Get101() const { return m_Value + 101; }
    int Get102() const { return m_Value + 102; }
    int Get103() const { return m_Value + 103; }
    int Get104() const { return m_Value + 104; }
    int Get105() const { return m_Value + 105; }
    int Get106() const { return m_Value + 106; }
    int Get107() const { return m_Value + 107; }
    int Get108() const { return m_Value + 108; }
    int Get109() const { return m_Value + 109; }

private:
    int m_Value;
    int m_Other;
};

const int kTable[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  17,  18,  19,  20,  21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,  35,  36,  37,  38,  39,  40,  41,  42,  43,
    44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56,  57,  58,  59,  60,  61,  62,  63,  64,  65,
    66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78,  79,  80,  81,  82,  83,  84,  85,  86,  87,
    88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
};

}  // namespace fixture
