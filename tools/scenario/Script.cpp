/*
 * Turns the text of a scenario script into a flat list of commands plus the run's options.
 * LoadScript reads the file and passes its text to ParseScript, which calls ParseLines; each line
 * is split by Tokenize, offered to ParseOption first, then taken as an include, a repeat, an end
 * or a plain command for ParseCommand. Includes recurse into the same Script, and repeats are
 * unrolled into copies of their commands as soon as their end is read. Options must come before
 * the first command, and the first error stops the parse with a text that names its line.
 */
#include "Script.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scenario {
namespace {

// Splits a line into words; "double quoted" words keep their blanks. A # outside quotes
// starts a comment.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // The caller reuses one vector for all lines, so words of the line before must go first. A
    // blank or comment line leaves it empty and still succeeds.
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so a file with Windows line ends gives the same
        // words as one without.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Reached only where a new word would begin: in a#b the # stays part of the word,
            // while in a #b it ends the line.
            break;
        } else if (c == '"') {
            // A quoted word: \t is a tab, \" a quote and \\ a backslash.
            std::string word;
            // j runs over the raw characters and stops on the closing quote. It can't be replaced
            // by the length of word, as each escape takes two characters of the line and adds one.
            size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                // A backslash takes the next character with it, so \" doesn't end the word. Other
                // than t, the escaped character stands for itself: \n gives the letter n, not a
                // line end.
                if (line[j] == '\\' && j + 1 < line.size()) {
                    const char e = line[++j];
                    word += e == 't' ? '\t' : e;
                } else {
                    word += line[j];
                }
            }
            // The loop ran off the line without meeting a closing quote. An escaped quote at the
            // very end, as in "abc\", lands here too.
            if (j >= line.size()) {
                error = "unterminated quote";
                return false;
            }
            // Pushed even when empty, so "" counts as a word. Callers that can't use an empty text
            // have to test for it themselves.
            words.push_back(word);
            i = j + 1;
        } else {
            // A plain word runs up to the next blank, and quotes inside it are ordinary
            // characters. name="A B" is therefore two words; to keep the blank, the whole word is
            // quoted: "name=A B".
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// Folds case for verbs, keywords and key names. The step through unsigned char is needed because
// std::tolower is undefined for negative values, which bytes above 127 can be where char is
// signed.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts the word only if the number uses all of it, so 12x fails. Base 0 lets the prefix choose
// the base: 0x10 is 16, and a leading zero means octal, so 010 is 8. On failure out keeps its old
// value, which lets callers set a default first.
bool ToInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// Like ToInt, the whole word must be a number, but here out is written even when the tail is bad.
// Callers drop the command on false, so the half-read value isn't used.
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return *end == '\0';
}

// Gives the id for a state's name, or takes the id itself as a number. Names ignore case; level1
// to level9 give 1 to 9, while level10 has seven characters, falls through to ToInt and fails.
bool StateFromName(const std::string& word, int& id) {
    const std::string w = Lower(word);
    if (w == "splash") {
        id = 256;
    } else if (w == "menu" || w == "mainmenu") {
        id = 0;
    } else if (w == "quit") {
        id = -1;
    } else if (w == "restart") {
        id = -2;
    } else if (w.size() == 6 && w.compare(0, 5, "level") == 0 && w[5] >= '1' && w[5] <= '9') {
        id = w[5] - '0';
    } else {
        return ToInt(word, id);
    }
    return true;
}

// Leaves button alone when the name is unknown, and the callers turn false into their own usage
// message.
bool ButtonFromName(const std::string& word, int& button) {
    const std::string w = Lower(word);
    if (w == "left")
        button = 0;
    else if (w == "right")
        button = 1;
    else
        return false;
    return true;
}

// Reads an optional trailing "max N".
bool ReadMax(const std::vector<std::string>& w, size_t at, int& max, std::string& error) {
    // The default stands when the command ends at index at. For "waitfor state menu max 300", at
    // is 3 and the five words match at + 2, so max becomes 300. One extra word, or more than two,
    // is an error.
    max = 600;
    if (w.size() == at) return true;
    if (w.size() == at + 2 && Lower(w[at]) == "max" && ToInt(w[at + 1], max) && max > 0)
        return true;
    error = "expected \"max FRAMES\"";
    return false;
}

// Fills cmd from the words of one line, which must hold at least one word. The op is set before
// the arguments are checked, so cmd is of use only when the result is true. The fields a, b, x, y
// and text are shared by all commands and mean something different for each op.
bool ParseCommand(const std::vector<std::string>& w, Command& cmd, std::string& error) {
    const std::string verb = Lower(w[0]);
    const size_t n = w.size();
    // Checks the exact word count, the verb included, and must come before w[1] and later words
    // are read.
    auto need = [&](size_t count) {
        if (n == count) return true;
        error = "wrong number of words for \"" + w[0] + "\"";
        return false;
    };
    if (verb == "wait") {
        cmd.op = Op::Wait;
        if (!need(2)) return false;
        // The comma form, used throughout the parser, stores the message and then returns false.
        if (!ToInt(w[1], cmd.a) || cmd.a < 0) return error = "bad frame count", false;
        return true;
    }
    if (verb == "waitfor") {
        if (n < 2) return error = "waitfor what?", false;
        const std::string what = Lower(w[1]);
        if (what == "state") {
            cmd.op = Op::WaitForState;
            if (n < 3 || !StateFromName(w[2], cmd.a)) return error = "bad state", false;
            return ReadMax(w, 3, cmd.b, error);
        }
        if (what == "log") {
            cmd.op = Op::WaitForLog;
            // Only w[2] is the text, so a text with blanks has to be quoted; otherwise its second
            // word reaches ReadMax and is refused as a bad max.
            if (n < 3) return error = "waitfor log needs a text", false;
            cmd.text = w[2];
            return ReadMax(w, 3, cmd.b, error);
        }
        if (what == "exit") {
            cmd.op = Op::WaitForExit;
            return ReadMax(w, 2, cmd.b, error);
        }
        if (what == "planning") {
            cmd.op = Op::WaitForPlanning;
            return ReadMax(w, 2, cmd.b, error);
        }
        return error = "waitfor state|log|exit|planning", false;
    }
    if (verb == "key") {
        if (!need(3)) return false;
        const std::string how = Lower(w[1]);
        if (how == "down")
            cmd.op = Op::KeyDown;
        else if (how == "up")
            cmd.op = Op::KeyUp;
        else if (how == "press")
            cmd.op = Op::KeyPress;
        else if (how == "tap")
            cmd.op = Op::KeyTap;
        else
            return error = "key down|up|press|tap NAME", false;
        // KeyFromName answers 0 for a name it doesn't know, so 0 can't be used as a key here.
        cmd.a = KeyFromName(w[2]);
        if (cmd.a == 0) return error = "unknown key \"" + w[2] + "\"", false;
        return true;
    }
    if (verb == "move") {
        cmd.op = Op::Move;
        if (!need(3)) return false;
        if (!ToDouble(w[1], cmd.x) || !ToDouble(w[2], cmd.y)) return error = "bad point", false;
        return true;
    }
    if (verb == "button") {
        if (!need(3)) return false;
        const std::string how = Lower(w[1]);
        if (how == "down")
            cmd.op = Op::ButtonDown;
        else if (how == "up")
            cmd.op = Op::ButtonUp;
        else
            return error = "button down|up left|right", false;
        if (!ButtonFromName(w[2], cmd.a)) return error = "button down|up left|right", false;
        return true;
    }
    if (verb == "click" || verb == "tap") {
        // Both verbs take the same arguments and differ only in the op. With two words no point is
        // given and hasPoint isn't touched; with four, X and Y are read and hasPoint is set.
        cmd.op = verb == "click" ? Op::Click : Op::Tap;
        const std::string usage = verb + " left|right [X Y]";
        if (n != 2 && n != 4) return error = usage, false;
        if (!ButtonFromName(w[1], cmd.a)) return error = usage, false;
        if (n == 4) {
            if (!ToDouble(w[2], cmd.x) || !ToDouble(w[3], cmd.y)) return error = "bad point", false;
            cmd.hasPoint = true;
        }
        return true;
    }
    if (verb == "wheel") {
        cmd.op = Op::Wheel;
        if (!need(2)) return false;
        const std::string dir = Lower(w[1]);
        if (dir == "up")
            cmd.a = 1;
        else if (dir == "down")
            cmd.a = -1;
        else
            return error = "wheel up|down", false;
        return true;
    }
    if (verb == "close") {
        cmd.op = Op::Close;
        return need(1);
    }
    if (verb == "focus") {
        cmd.op = Op::Focus;
        if (!need(2)) return false;
        const std::string how = Lower(w[1]);
        if (how == "on")
            cmd.a = 1;
        else if (how == "off")
            cmd.a = 0;
        else
            return error = "focus on|off", false;
        return true;
    }
    if (verb == "stall") {
        cmd.op = Op::Stall;
        if (!need(2)) return false;
        if (!ToDouble(w[1], cmd.x) || cmd.x < 0) return error = "bad seconds", false;
        return true;
    }
    if (verb == "frame") {
        cmd.op = Op::Frame;
        if (!need(2)) return false;
        // Written as a negated comparison so that NaN, which strtod can return, is refused along
        // with zero and negative values.
        if (!ToDouble(w[1], cmd.x) || !(cmd.x > 0.0)) return error = "bad seconds", false;
        return true;
    }
    if (verb == "goto") {
        cmd.op = Op::Goto;
        if (!need(2)) return false;
        if (!StateFromName(w[1], cmd.a)) return error = "bad state", false;
        return true;
    }
    if (verb == "screenshot") {
        cmd.op = Op::Screenshot;
        if (!need(2)) return false;
        cmd.text = w[1];
        if (cmd.text.find("..") != std::string::npos || cmd.text.front() == '/')
            return error = "screenshot names stay inside the output folder", false;
        return true;
    }
    if (verb == "stats") {
        if (n == 2 && Lower(w[1]) == "start")
            cmd.op = Op::StatsStart;
        else if (n == 2 && Lower(w[1]) == "stop")
            cmd.op = Op::StatsStop;
        else
            return error = "stats start|stop", false;
        return true;
    }
    if (verb == "steady") {
        cmd.op = Op::SteadyMark;
        if (n != 2 || Lower(w[1]) != "mark") return error = "steady mark", false;
        return true;
    }
    if (verb == "echo") {
        cmd.op = Op::Echo;
        // Joins the words with single blanks, so runs of blanks survive only inside quotes. A bare
        // echo is allowed and gives an empty text.
        for (size_t i = 1; i < n; ++i)
            cmd.text += (i > 1 ? " " : "") + w[i];
        return true;
    }
    if (verb == "expect") {
        if (n < 2) return error = "expect what?", false;
        const std::string what = Lower(w[1]);
        // Both checks take a state in the same form as waitfor and goto, by name or by number.
        if (what == "state" || what == "previous") {
            cmd.op = what == "state" ? Op::ExpectState : Op::ExpectPrevious;
            if (n != 3 || !StateFromName(w[2], cmd.a)) return error = "bad state", false;
            return true;
        }
        if (what == "mode") {
            cmd.op = Op::ExpectMode;
            // With a wrong word count the mode becomes empty, matches neither name and ends in the
            // usage error, so w[2] is never read past the end. The focus and wheel checks below do
            // the same.
            const std::string mode = n == 3 ? Lower(w[2]) : "";
            if (mode == "fullscreen")
                cmd.a = 1;
            else if (mode == "windowed")
                cmd.a = 0;
            else
                return error = "expect mode fullscreen|windowed", false;
            return true;
        }
        if (what == "size") {
            cmd.op = Op::ExpectSize;
            if (n != 4 || !ToInt(w[2], cmd.a) || !ToInt(w[3], cmd.b))
                return error = "expect size W H", false;
            return true;
        }
        if (what == "log" || what == "logcontains" || what == "nolog") {
            // One shape for three ops: exactly one text word, which needs quotes if it holds
            // blanks.
            cmd.op = what == "log"     ? Op::ExpectLog
                     : what == "nolog" ? Op::ExpectNoLog
                                       : Op::ExpectLogContains;
            if (n != 3) return error = "expect " + what + " \"TEXT\"", false;
            cmd.text = w[2];
            return true;
        }
        if (what == "file" || what == "nofile") {
            cmd.op = what == "file" ? Op::ExpectFile : Op::ExpectNoFile;
            if (n != 3) return error = "expect " + what + " PATH", false;
            cmd.text = w[2];
            return true;
        }
        if (what == "filecontains") {
            cmd.op = Op::ExpectFileContains;
            if (n != 4) return error = "expect filecontains PATH \"TEXT\"", false;
            cmd.text = w[2];
            cmd.needle = w[3];
            return true;
        }
        if (what == "frametime") {
            cmd.op = Op::ExpectFrameTime;
            // The default tolerance goes in first; only a trailing "tol T" replaces it. "expect
            // frametime 0.5 tol 0.01" has five words and gives x 0.5 and y 0.01.
            cmd.y = 1e-6;
            // The word count is tested first, and the short-circuit keeps w[2] to w[4] from being
            // read on a shorter line.
            if ((n != 3 && n != 5) || !ToDouble(w[2], cmd.x) ||
                (n == 5 && (Lower(w[3]) != "tol" || !ToDouble(w[4], cmd.y))))
                return error = "expect frametime SECONDS [tol T]", false;
            return true;
        }
        if (what == "steady") {
            cmd.op = Op::ExpectSteady;
            // The default limit, kept unless the line ends in "mb M".
            cmd.x = 10.0;
            if ((n != 2 && n != 4) || (n == 4 && (Lower(w[2]) != "mb" || !ToDouble(w[3], cmd.x))))
                return error = "expect steady [mb M]", false;
            return true;
        }
        if (what == "pointer") {
            cmd.op = Op::ExpectPointer;
            if (n != 4 || !ToDouble(w[2], cmd.x) || !ToDouble(w[3], cmd.y))
                return error = "expect pointer X Y", false;
            return true;
        }
        if (what == "pixel") {
            cmd.op = Op::ExpectPixel;
            // expect pixel X Y R G B [tol T]
            if ((n != 7 && n != 9) || !ToDouble(w[2], cmd.x) || !ToDouble(w[3], cmd.y) ||
                !ToInt(w[4], cmd.rgb[0]) || !ToInt(w[5], cmd.rgb[1]) || !ToInt(w[6], cmd.rgb[2]) ||
                (n == 9 && (Lower(w[7]) != "tol" || !ToInt(w[8], cmd.tolerance))))
                return error = "expect pixel X Y R G B [tol T]", false;
            return true;
        }
        if (what == "focus") {
            cmd.op = Op::ExpectFocus;
            const std::string how = n == 3 ? Lower(w[2]) : "";
            if (how == "on")
                cmd.a = 1;
            else if (how == "off")
                cmd.a = 0;
            else
                return error = "expect focus on|off", false;
            return true;
        }
        if (what == "key") {
            cmd.op = Op::ExpectKey;
            // The assignment inside the condition stores the key code and refuses an unknown name
            // in one step. The expected value must be 0, 1 or 2.
            if (n != 4 || (cmd.a = KeyFromName(w[2])) == 0 || !ToInt(w[3], cmd.b) || cmd.b < 0 ||
                cmd.b > 2)
                return error = "expect key NAME 0|1|2", false;
            return true;
        }
        if (what == "button") {
            cmd.op = Op::ExpectButton;
            if (n != 4 || !ButtonFromName(w[2], cmd.a) || !ToInt(w[3], cmd.b) || cmd.b < 0 ||
                cmd.b > 2)
                return error = "expect button left|right 0|1|2", false;
            return true;
        }
        if (what == "wheel") {
            cmd.op = Op::ExpectWheel;
            const std::string dir = n == 3 ? Lower(w[2]) : "";
            if (dir == "up")
                cmd.a = 1;
            else if (dir == "down")
                cmd.a = -1;
            else if (dir == "none")
                cmd.a = 0;
            else
                return error = "expect wheel up|down|none", false;
            return true;
        }
        if (what == "exit") {
            cmd.op = Op::ExpectExit;
            if (n != 3 || !ToInt(w[2], cmd.a)) return error = "expect exit CODE", false;
            return true;
        }
        // Quotes the word as it was written, not the lowered copy, so the message matches the
        // script.
        return error = "unknown expectation \"" + w[1] + "\"", false;
    }
    error = "unknown command \"" + w[0] + "\"";
    return false;
}

// seedfile NAME "LINE": appends LINE and a line end to the file NAME of the fresh save folder,
// which the first such line creates.
bool ParseSeedFile(const std::vector<std::string>& w, Options& options, std::string& error) {
    // Three words exactly, so a LINE with blanks is quoted. Tokenize has already resolved its
    // escapes: \t in the script arrives here as a real tab.
    if (w.size() != 3) return error = "seedfile NAME \"LINE\"", false;
    const std::string& name = w[1];
    // Neither separator may appear, and the two dot names are refused, so the name can't lead to
    // another folder.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return error = "seedfile: a file name of the save folder", false;
    // Lines for a name seen before go to the end of its text, in script order: seeding "a" and
    // then "b" gives "a\nb\n". Names are compared with case.
    for (SeededFile& file : options.seededFiles)
        if (file.name == name) {
            file.text += w[2] + "\n";
            return true;
        }
    options.seededFiles.push_back({name, w[2] + "\n"});
    return true;
}

// Has three outcomes. False means a bad option, with error set; true with isOption set means an
// option was stored; true with isOption cleared means the line is something else and nothing was
// touched. It sees every line first, so a command verb with the same name as an option could never
// be reached.
bool ParseOption(const std::vector<std::string>& w, Options& options, bool& isOption,
                 std::string& error) {
    isOption = true;
    const std::string verb = Lower(w[0]);
    if (verb == "mode") {
        const std::string mode = w.size() == 2 ? Lower(w[1]) : "";
        if (mode != "headless" && mode != "window") return error = "mode headless|window", false;
        options.headless = mode == "headless";
        // Lets a mode stated in the script be told apart from the default.
        options.headlessSet = true;
        return true;
    }
    if (verb == "desktop") {
        if (w.size() != 3 || !ToInt(w[1], options.desktopWidth) ||
            !ToInt(w[2], options.desktopHeight) || options.desktopWidth <= 0 ||
            options.desktopHeight <= 0)
            return error = "desktop W H", false;
        return true;
    }
    if (verb == "maxframes") {
        int frames = 0;
        if (w.size() != 2 || !ToInt(w[1], frames) || frames <= 0)
            return error = "maxframes N", false;
        options.maxFrames = frames;
        return true;
    }
    if (verb == "clock") {
        const std::string kind = w.size() == 2 ? Lower(w[1]) : "";
        if (kind != "script" && kind != "real") return error = "clock script|real", false;
        options.realClock = kind == "real";
        return true;
    }
    if (verb == "clockstart") {
        char* end = nullptr;
        const double start = w.size() == 2 ? std::strtod(w[1].c_str(), &end) : -1.0;
        // The negated test refuses NaN as well as negative numbers. end stays null when the word
        // count is wrong, so it is tested before it is read.
        if (w.size() != 2 || !end || *end != '\0' || !(start >= 0.0))
            return error = "clockstart SECONDS", false;
        options.clockStart = start;
        return true;
    }
    // seedsave SLOT level=N [name=TEXT] [attack=N herolevel=N exp=N defense=N maxheal=N
    //          coins=N gold=N fun=N games=N allcoins=N maxscore=N]
    if (verb == "seedsave") {
        const char* usage = "seedsave SLOT level=N [name=TEXT] [attack|herolevel|exp|defense|"
                            "maxheal|coins|gold|fun|games|allcoins|maxscore=N]";
        SeededSave seed;
        if (w.size() < 3 || !ToInt(w[1], seed.slot) || seed.slot < 0 || seed.slot > 2)
            return error = usage, false;
        // The name used unless the line has name=. Of all the keys only level is required.
        seed.record.playerName = "KEEPER";
        bool hasLevel = false;
        for (size_t i = 2; i < w.size(); ++i) {
            // Splits at the first =, so a name may itself contain one. A word with no =, or with
            // nothing before it, is an error.
            const size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) return error = usage, false;
            const std::string key = Lower(w[i].substr(0, eq));
            const std::string value = w[i].substr(eq + 1);
            if (key == "name") {
                // The length is counted in bytes, so a letter outside ASCII in UTF-8 uses up more
                // than one of the twelve.
                if (value.empty() || value.size() > 12)
                    return error = "seedsave: name of 1 to 12 letters", false;
                seed.record.playerName = value;
                continue;
            }
            int n = 0;
            // Every key but name takes a whole number of 0 or more; refusing negatives here also
            // keeps the uint32_t casts below from wrapping.
            if (!ToInt(value, n) || n < 0) return error = usage, false;
            menus::PlayerProgress& p = seed.record.progress;
            // Two levels are easy to mix up: level is the game state, 1 to 9 as in level1 to
            // level9, and herolevel is the level in the player's progress.
            if (key == "level") {
                if (n < 1 || n > 9) return error = "seedsave: level 1 to 9", false;
                seed.record.gameState = n;
                hasLevel = true;
            } else if (key == "attack")
                p.attack = n;
            else if (key == "herolevel")
                p.level = n;
            else if (key == "exp")
                p.exp = n;
            else if (key == "defense")
                p.defense = n;
            else if (key == "maxheal")
                p.maxHeal = n;
            else if (key == "coins")
                p.coins = n;
            else if (key == "gold")
                p.gold = n;
            else if (key == "fun")
                p.fun = n;
            else if (key == "games")
                seed.record.gamesPlayed = uint32_t(n);
            else if (key == "allcoins")
                seed.record.coinsAllGames = uint32_t(n);
            else if (key == "maxscore")
                seed.record.maxScore = n;
            else
                return error = usage, false;
        }
        // Can only be tested after the loop, as the keys may come in any order.
        if (!hasLevel) return error = usage, false;
        // A second line for a slot is refused rather than merged, unlike seedfile, where repeated
        // names add up.
        for (const SeededSave& other : options.seededSaves)
            if (other.slot == seed.slot) return error = "seedsave: slot seeded twice", false;
        options.seededSaves.push_back(seed);
        return true;
    }
    if (verb == "seedfile") return ParseSeedFile(w, options, error);
    if (verb == "savefolder") {
        if (w.size() != 2 || Lower(w[1]) != "fresh") return error = "savefolder fresh", false;
        options.freshSaveFolder = true;
        return true;
    }
    // No option verb matched; the caller goes on to read the line as an include, a repeat, an end
    // or a command.
    isOption = false;
    return true;
}

} // namespace

// Gives the key code for a name in any case, or 0 for none, which callers treat as an error. The
// codes are the Windows virtual-key codes, in which letters and digits equal their upper-case
// ASCII values: both a and A give 65.
int KeyFromName(const std::string& name) {
    const std::string n = Lower(name);
    if (n.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
        return 0;
    }
    // A digit after the f marks a function key, so other names with f would still reach the table.
    // f1 gives 0x70 and f12 gives 0x70 + 12 - 1 = 0x7B; f13 is unknown.
    if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
        int f = 0;
        if (ToInt(n.substr(1), f) && f >= 1 && f <= 12) return 0x70 + f - 1;
        return 0;
    }
    // Any key can also be given by its code in hex, from 0x01 to 0xFF: 0x1B is the same key as
    // escape.
    if (n.compare(0, 2, "0x") == 0) {
        int code = 0;
        if (ToInt(n, code) && code > 0 && code < 256) return code;
        return 0;
    }
    struct Named {
        const char* name;
        int code;
    };
    // Names are in lower case because they are compared with the lowered input. Some keys have two
    // names, such as esc and escape.
    static const Named named[] = {
        {"backspace", 0x08}, {"tab", 0x09},    {"enter", 0x0D},   {"return", 0x0D},
        {"shift", 0x10},     {"ctrl", 0x11},   {"control", 0x11}, {"escape", 0x1B},
        {"esc", 0x1B},       {"space", 0x20},  {"left", 0x25},    {"up", 0x26},
        {"right", 0x27},     {"down", 0x28},   {"delete", 0x2E},  {"insert", 0x2D},
        {"home", 0x24},      {"end", 0x23},    {"pageup", 0x21},  {"pagedown", 0x22},
        {"alt", 0x12},       {"lshift", 0xA0}, {"rshift", 0xA1},  {"lctrl", 0xA2},
        {"rctrl", 0xA3},     {"lalt", 0xA4},   {"ralt", 0xA5},
    };
    for (const Named& k : named)
        if (n == k.name) return k.code;
    return 0;
}

namespace {

// False only when the file can't be opened. An empty file succeeds with an empty text, which
// parses to no commands.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Keeps the trailing slash so that a file name can be appended directly: "a/b.txt" gives "a/", and
// "b.txt" gives an empty folder, which leaves paths relative to the working directory.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Appends the commands of one file to the script. folder: where included files are looked
// up; depth: how deep inside includes this file lies (0 for the script itself, whose options
// it also reads; an included file holds commands only).
bool ParseLines(const std::string& text, Script& script, std::string& error,
                const std::string& folder, int depth) {
    // A file at depth 8 may not include another. This also ends the recursion when a file includes
    // itself.
    constexpr int kMaxIncludeDepth = 8;
    // One repeat still waiting for its end. The innermost is at the back of blocks, so each end
    // closes the latest open repeat.
    struct Block {
        size_t start; // first command of the block
        int count;
        int line;          // the repeat's line
        int loop;          // names the loop: numbered through the script and its includes
        bool hasUntil;     // the block may stop early...
        std::string until; // ...once a log line has TEXT, or with no TEXT in planning
        bool wholeLog;     // "while nolog": lines from before the block count too
    };
    // Compared with body size times count when a repeat ends, before any copy is made. Inner
    // repeats are unrolled by then, so nested counts multiply into it: 1000 times 1000 rounds of
    // 10 commands is refused.
    constexpr size_t kMaxCommands = 5000000;
    std::vector<Block> blocks;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Local to this call, as blocks is, so a repeat must end in the file where it began.
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string why;
        if (!Tokenize(line, words, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        if (words.empty()) continue;
        bool isOption = false;
        // Options are tried on each line, even in an included file, so that one out of place gets
        // its own message instead of "unknown command".
        if (!ParseOption(words, script.options, isOption, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        if (isOption) {
            if (depth > 0) {
                error = "line " + std::to_string(lineNo) + ": an included file holds commands only";
                return false;
            }
            if (!script.commands.empty()) {
                error = "line " + std::to_string(lineNo) + ": options come before commands";
                return false;
            }
            continue;
        }
        // include FILE: the commands of FILE (relative to this file's folder) come here.
        if (Lower(words[0]) == "include") {
            const std::string where = "line " + std::to_string(lineNo) + ": ";
            if (words.size() != 2 || words[1].empty()) {
                error = where + "include FILE";
                return false;
            }
            if (depth >= kMaxIncludeDepth) {
                error = where + "includes nested too deep";
                return false;
            }
            // A path with a leading slash is used as it is. Otherwise it goes after this file's
            // folder: with folder "tests/", the line "include common.txt" reads
            // "tests/common.txt".
            const std::string path = words[1][0] == '/' ? words[1] : folder + words[1];
            std::string included;
            if (!ReadText(path, included)) {
                error = where + "cannot read " + path;
                return false;
            }
            // The commands go straight to the end of script.commands, so an include inside a
            // repeat is repeated with the rest of the block. The folder passed on is the included
            // file's own, so its includes are looked up beside it.
            if (!ParseLines(included, script, why, FolderOf(path), depth + 1)) {
                error = where + words[1] + ", " + why;
                return false;
            }
            continue;
        }
        // repeat N [env NAME] [until log "TEXT"] ... end: the block runs N times (NAME's value
        // when it is set), or fewer when a log line holding TEXT is written in the meantime.
        if (Lower(words[0]) == "repeat") {
            // A copy to cut the stop clause from; words keeps its full length for the test on
            // empty texts below.
            std::vector<std::string> head = words;
            std::string until;
            bool hasUntil = false;
            bool wholeLog = false;
            // The clause is looked for from the back, since "env NAME" may or may not stand before
            // it. "repeat 5 env N until log done" loses its last three words and leaves the
            // four-word env form.
            if (head.size() >= 4 && Lower(head[head.size() - 3]) == "until" &&
                Lower(head[head.size() - 2]) == "log") {
                until = head.back();
                hasUntil = true;
                head.resize(head.size() - 3);
            } else if (head.size() >= 4 && Lower(head[head.size() - 3]) == "while" &&
                       Lower(head[head.size() - 2]) == "nolog") {
                until = head.back();
                hasUntil = true;
                wholeLog = true;
                head.resize(head.size() - 3);
            } else if (head.size() >= 3 && Lower(head[head.size() - 2]) == "until" &&
                       Lower(head.back()) == "planning") {
                hasUntil = true;
                head.resize(head.size() - 2);
            }
            // An empty until is how the planning form is marked, so an empty text must not get
            // through or it would be taken for that. Three words cut means a text form; the
            // planning form cuts two.
            if (hasUntil && until.empty() && head.size() == words.size() - 3) {
                error = "line " + std::to_string(lineNo) + ": until log needs a text";
                return false;
            }
            int count = 0;
            const bool fromEnv = head.size() == 4 && Lower(head[2]) == "env";
            // N must be valid even when the environment variable is going to replace it.
            if ((head.size() != 2 && !fromEnv) || !ToInt(head[1], count) || count < 0) {
                error = "line " + std::to_string(lineNo) +
                        ": repeat N [env NAME] [until log \"TEXT\" | until planning | while nolog "
                        "\"TEXT\"]";
                return false;
            }
            // An unset or empty variable keeps N. With "repeat 100 env ROUNDS", ROUNDS=3 gives 3
            // rounds, and a value that is no number or is negative is an error.
            const char* value = fromEnv ? std::getenv(head[3].c_str()) : nullptr;
            if (value && *value && (!ToInt(value, count) || count < 0)) {
                error = "line " + std::to_string(lineNo) + ": " + head[3] + " is no count";
                return false;
            }
            // start is an index, not a pointer or iterator, because the command list may move in
            // memory while the block grows.
            blocks.push_back(
                {script.commands.size(), count, lineNo, ++script.loops, hasUntil, until, wholeLog});
            continue;
        }
        // An end with further words isn't matched here; it falls through to ParseCommand and is
        // reported as an unknown command.
        if (Lower(words[0]) == "end" && words.size() == 1) {
            if (blocks.empty()) {
                error = "line " + std::to_string(lineNo) + ": end without repeat";
                return false;
            }
            const Block block = blocks.back();
            blocks.pop_back();
            // The body is moved out of the list before the copies go in, because a vector can't
            // insert a range of its own elements. With a count of 0 the block simply vanishes.
            const std::vector<Command> body(script.commands.begin() + long(block.start),
                                            script.commands.end());
            script.commands.resize(block.start);
            if (body.size() * size_t(block.count) > kMaxCommands) {
                error = "line " + std::to_string(lineNo) + ": the repeated block is too long";
                return false;
            }
            if (!block.hasUntil) {
                // A plain repeat leaves no trace in the list: two commands three times become six
                // commands in a row.
                for (int i = 0; i < block.count; ++i)
                    script.commands.insert(script.commands.end(), body.begin(), body.end());
                continue;
            }
            // Each round starts with a test that jumps past the rest of the block; the jump
            // is counted in commands, so an enclosing repeat may copy the block.
            Command mark;
            // The mark stands once before the first round. The tests are copies of it, so all
            // carry the same loop number and the line of the repeat; an outer repeat copies the
            // mark along with them.
            mark.op = Op::LoopMark;
            mark.line = block.line;
            mark.a = block.loop;
            script.commands.push_back(mark);
            // One round is the test and the body behind it.
            const size_t round = body.size() + 1;
            for (int i = 0; i < block.count; ++i) {
                Command test = mark;
                test.op = Op::LoopUntil;
                test.text = block.until;
                test.wholeLog = block.wholeLog;
                // The number of commands left in the block after this test. With a body of 2 and 3
                // rounds, round is 3 and the tests get 3 * 2 + 2 = 8, then 5, then 2, each leading
                // to the first command after the block.
                test.b = static_cast<int>(round * size_t(block.count - i - 1) + body.size());
                script.commands.push_back(test);
                script.commands.insert(script.commands.end(), body.begin(), body.end());
            }
            continue;
        }
        Command cmd;
        // The line within its own file; unrolled copies all keep it.
        cmd.line = lineNo;
        if (!ParseCommand(words, cmd, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        script.commands.push_back(cmd);
    }
    // Also catches an included file that leaves a repeat open, since its blocks can't be closed by
    // the file that includes it.
    if (!blocks.empty()) {
        error = "repeat without end";
        return false;
    }
    return true;
}

} // namespace

// Parses a text at depth 0, where options are allowed; folder is where its includes are looked up.
// The seed checks wait until all lines are read, so savefolder fresh may come before or after the
// seed lines.
bool ParseScript(const std::string& text, Script& script, std::string& error,
                 const std::string& folder) {
    if (!ParseLines(text, script, error, folder, 0)) return false;
    // A seeded slot is only ever written into a save folder of the run's own.
    if (!script.options.seededFiles.empty() && !script.options.freshSaveFolder) {
        error = "seedfile needs savefolder fresh";
        return false;
    }
    if (!script.options.seededSaves.empty() && !script.options.freshSaveFolder) {
        error = "seedsave needs savefolder fresh";
        return false;
    }
    return true;
}

bool LoadScript(const std::string& path, Script& script, std::string& error) {
    std::string text;
    if (!ReadText(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    // The script's name is the file name without folder and last extension: "tests/menu.start.txt"
    // gives "menu.start".
    const size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos) base = base.substr(0, dot);
    script.name = base;
    return ParseScript(text, script, error, FolderOf(path));
}

} // namespace scenario
