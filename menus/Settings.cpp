/*
 * Writes the two switches as text and reads them back strictly: a wrong key, a value other than 0
 * or 1, or anything after the second entry rejects the whole text. Load and Save add the file
 * access.
 */
#include "menus/Settings.h"

#include <sstream>

#include "app/SaveFolder.h"
#include "menus/AtomicFile.h"

namespace menus {
namespace Settings {

std::string Format(const Values& values) {
    std::ostringstream out;
    out << "Sound " << (values.sound ? 1 : 0) << "\n"
        << "Fullscreen " << (values.fullscreen ? 1 : 0) << "\n";
    return out.str();
}

namespace {

bool ReadSwitch(std::istream& in, const char* key, bool& value) {
    std::string word;
    int v = -1;
    if (!(in >> word >> v) || word != key || (v != 0 && v != 1)) return false;
    value = v == 1;
    return true;
}

} // namespace

bool Parse(const std::string& text, Values& out) {
    std::istringstream in(text);
    // Filled apart from the result, so a good Sound followed by a broken Fullscreen gives both
    // defaults and not a mixture.
    Values read;
    std::string rest;
    if (!ReadSwitch(in, "Sound", read.sound) || !ReadSwitch(in, "Fullscreen", read.fullscreen) ||
        (in >> rest)) {
        out = Values{};
        return false;
    }
    out = read;
    return true;
}

Values Load() {
    Values values;
    std::string text;
    if (ReadWholeFile(SaveFolder() + kFileName, text)) Parse(text, values);
    return values;
}

bool Save(const Values& values) {
    return WriteFileAtomically(SaveFolder() + kFileName, Format(values));
}

} // namespace Settings
} // namespace menus
