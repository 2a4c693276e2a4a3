#include "app/TextReaders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

// A stdio stream over the given bytes.
class Stream {
  public:
    explicit Stream(const std::string& bytes) {
        file = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
    }
    ~Stream() { std::fclose(file); }
    std::string Rest() {
        std::string rest;
        for (int c; (c = std::fgetc(file)) != EOF;)
            rest += static_cast<char>(c);
        return rest;
    }
    FILE* file;
};

struct IntCase {
    const char* input;
    int32_t expected; // -7 = untouched
    const char* rest;
};

TEST(TextReaders, ReadIntTable) {
    const IntCase cases[] = {
        {"42 7", 42, "7"},
        {"42\n", 42, ""},
        {"42\r\nx", 42, "x"},     // CR LF is one line end
        {"42", 42, ""},           // end of stream ends the number
        {"", -7, ""},             // nothing to read
        {"x12", -7, "12"},        // a non-digit ends an empty number and is consumed
        {"-5 ", -7, "5 "},        // no sign
        {"00000000012 ", 12, ""}, // eleven digits
        {"99999999999 ", std::numeric_limits<int32_t>::max(), ""},        // clamped
        {"1234567890123456 9", std::numeric_limits<int32_t>::max(), "9"}, // extra digits dropped
    };
    for (const IntCase& c : cases) {
        Stream s(c.input);
        int32_t value = -7;
        ReadInt(s.file, value);
        EXPECT_EQ(value, c.expected) << '"' << c.input << '"';
        EXPECT_EQ(s.Rest(), c.rest) << '"' << c.input << '"';
    }
}

struct FloatCase {
    const char* input;
    float expected; // -7 = untouched
    const char* rest;
};

TEST(TextReaders, ReadFloatTable) {
    const FloatCase cases[] = {
        {"0.15\nnext", 0.15f, "next"},
        {"-2.5 1", -2.5f, "1"},
        {"3\r\n", 3.0f, ""},
        {"0.25", 0.25f, ""},
        {"abc", -7.0f, "bc"},
        {"-", 0.0f, ""},                                  // makes no number: 0
        {"1.2.3 ", 1.2f, ""},                             // reads as far as it makes a number
        {"0.123456789012345678 ", 0.12345678901234f, ""}, // 15 characters kept
        {"1e5\n", 1.0f, "5\n"},                           // 'e' is not part of a number here
    };
    for (const FloatCase& c : cases) {
        Stream s(c.input);
        float value = -7.0f;
        ReadFloat(s.file, value);
        EXPECT_FLOAT_EQ(value, c.expected) << '"' << c.input << '"';
        EXPECT_EQ(s.Rest(), c.rest) << '"' << c.input << '"';
    }
}

TEST(TextReaders, SkipLineStopsAtLineEndsAndFullBuffers) {
    char buffer[8];
    {
        Stream s("name.png\r\nrest");
        char big[32];
        EXPECT_EQ(SkipLine(s.file, big, sizeof(big)), 1);
        EXPECT_STREQ(big, "name.png");
        EXPECT_EQ(s.Rest(), "rest");
    }
    {
        Stream s("last line");
        EXPECT_EQ(SkipLine(s.file, buffer, sizeof(buffer)), -1);
        EXPECT_STREQ(buffer, "last li"); // never more than the buffer holds
        EXPECT_EQ(s.Rest(), "ne");
    }
    {
        Stream s("1234567\nnext"); // exactly fills the buffer, then the line ends
        EXPECT_EQ(SkipLine(s.file, buffer, sizeof(buffer)), 1);
        EXPECT_STREQ(buffer, "1234567");
        EXPECT_EQ(s.Rest(), "next");
    }
    {
        Stream s("");
        EXPECT_EQ(SkipLine(s.file, buffer, sizeof(buffer)), 1);
        EXPECT_STREQ(buffer, "");
    }
}

} // namespace
