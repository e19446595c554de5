// The preprocessor: file inclusion, macros, conditional compilation and line markers.
#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "parser/characters.h"
#include "parser/front_end.h"
#include "parser/prp_l.h"
#include "support/files.h"
#include "support/message_report.h"

namespace yelt {
namespace {

using Kind = prp_lexer::Kind;
using Strings = prp_lexer::Strings;
using Token = prp_lexer::Token;

// The first file has depth 0, so an include in a file at depth 200 fails. This also stops a file
// that includes itself, since CopyFile calls itself for each level.
constexpr int deepestInclusion = 200;

// Macros and includes can multiply a text without end. An input may grow by a fixed amount, and beyond that in
// proportion to what its files hold.
constexpr std::size_t freeGrowth = std::size_t{16} << 20;
// A file of 1000 bytes adds 64000 to the allowance.
constexpr std::size_t growthPerSourceByte = 64;
// Charged even for an empty file, so that including one over and over still uses up the allowance.
constexpr std::size_t costOfInclusion = 256;

// These words go to the output with their backquote, for the parser to read. Expand looks here
// before it looks among the macros, so a macro defined under one of these names is never expanded.
constexpr std::array<std::string_view, 20> parserDirectives{"accelerate",
                                                            "autoexpand_vectornets",
                                                            "celldefine",
                                                            "default_nettype",
                                                            "endcelldefine",
                                                            "endprotect",
                                                            "endprotected",
                                                            "expand_vectornets",
                                                            "line",
                                                            "noaccelerate",
                                                            "noexpand_vectornets",
                                                            "noremove_gatenames",
                                                            "nounconnected_drive",
                                                            "protect",
                                                            "protected",
                                                            "remove_gatenames",
                                                            "remove_netnames",
                                                            "resetall",
                                                            "timescale",
                                                            "unconnected_drive"};

bool IsParserDirective(std::string_view name) {
    return std::find(parserDirectives.begin(), parserDirectives.end(), name) != parserDirectives.end();
}

// For blanks alone the first search gives npos and the view is emptied; the second then gives npos
// as well, whose + 1 wraps to 0. The result points into the argument, which must outlive it.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

std::string_view LeadingName(std::string_view text) {
    if (text.empty() || !IsNameStart(text.front())) return {};
    return text.substr(0, std::find_if_not(text.begin(), text.end(), IsNamePart) - text.begin());
}

// What has been put in is not searched again. The unwanted text must not be empty, or it would be
// found at 0 without end.
std::string ReplaceAll(std::string_view text, std::string_view unwanted, std::string_view wanted) {
    std::string result;
    for (std::size_t at; (at = text.find(unwanted)) != std::string_view::npos;) {
        Append(result, text.substr(0, at), wanted);
        text.remove_prefix(at + unwanted.size());
    }
    return result.append(text);
}

// The library's search for each line end looks at many characters at once.
std::size_t LineCount(std::string_view text) {
    std::size_t count = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at) ++count;
    return count;
}

// A line marker up to its number. Nothing in the file's name may end the marker early.
std::string MarkerStart(std::string_view directory, std::string_view path) {
    // With the directory src/ the path src/a.v is shown as a.v.
    if (path.substr(0, directory.size()) == directory) path.remove_prefix(directory.size());
    return Join("/*", ReplaceAll(ReplaceAll(path, "*/", "?/"), "\n", "?"), ',');
}

// One file on its way through the preprocessor.
struct SourceFile {
    prp_lexer lexer;
    const std::string* path;
    // Built once and kept, as it is written again after each file that this one includes.
    std::string markerStart;
    int depth;
    int outputLine = 1;  // where the text written so far has reached

    SourceLocation At(int line) const { return {path, line}; }
    SourceLocation Here() const { return At(lexer.GetLine()); }
};

// What follows a directive on its line, without comments.
struct Operand {
    std::string text;
    SourceLocation location;  // for a complaint about its form
};

// Pending becomes Taken at the first branch that holds, Taken becomes Finished at the next branch,
// and Finished stays. InSkippedText stands for a conditional nested in skipped text, none of whose
// branches can be taken.
struct Conditional {
    enum State { Taken, Pending, Finished, InSkippedText };

    State state;
    SourceLocation start;
    bool elseSeen = false;
};

// Every operation that returns a truth value returns false after a counted error, which ends the input.
class prp_parser {
public:
    explicit prp_parser(const std::string& directory) : directory(directory) {}

    std::optional<std::string> Run(const std::string& path, std::string_view text) {
        // The allowance has to grow before the first charge. A text of 1000 bytes with 20 line
        // ends and a marker start of 10 characters is charged 1000 + 20 * 10 = 1200.
        growthLeft += text.size() * growthPerSourceByte;
        // The bound counts the file's name once for each line, as for an included file.
        if (!Grow(text.size() + LineCount(text) * MarkerStart(directory, path).size())) {
            Report(message::markersTooLarge, {}, path);
            return std::nullopt;
        }
        outputText.reserve(text.size() * 2);
        if (!CopyFile(path, text, 0)) return std::nullopt;
        // A conditional still open at the end of the input is reported where the innermost one
        // began.
        if (conditionals.empty()) return std::move(outputText);
        Report(message::preprocessingError, conditionals.back().start);
        return std::nullopt;
    }

private:
    static bool Fail(const Message& message, SourceLocation location, std::string_view argument = {}) {
        Report(message, location, argument);
        return false;
    }

    // The innermost conditional is enough to look at, because one that is nested in skipped text
    // has a state other than Taken itself.
    bool IsSkipping() const { return !conditionals.empty() && conditionals.back().state != Conditional::Taken; }

    // The text must stay in place until this returns, nested inclusions and all, because the
    // scanner reads from it throughout.
    bool CopyFile(const std::string& path, std::string_view text, int depth) {
        SourceFile file{prp_lexer(text), ShareFileName(path), MarkerStart(directory, path), depth};
        WriteLineMarker(file);
        for (;;) {
            // Most lines hold nothing for the preprocessor, and go out as they are.
            if (!IsSkipping()) {
                outputText += file.lexer.TakePlainText();
                // The bulk text brought its line ends along, so the count catches up without
                // writing more.
                file.outputLine = file.lexer.GetLine();
            }
            // In skipped text a string ends with its line. Otherwise an unpaired quote there could
            // swallow the `endif that follows.
            const Token token = file.lexer.Next(IsSkipping() ? Strings::EndWithLine : Strings::MaySpanLines);
            if (token.kind == Kind::End) return true;
            if (!(IsSkipping() ? Skip(file, token) : Copy(file, token))) return false;
            WriteLineEnds(file);
        }
    }

    // Writes what a token leaves in the output, apart from line ends outside strings. CopyFile
    // adds those afterwards, so a comment or a directive over several lines does not shift what
    // comes below it.
    bool Copy(SourceFile& file, const Token& token) {
        switch (token.kind) {
            case Kind::Word: return Obey(file, token);
            case Kind::OpenString:
            case Kind::OpenComment: return Fail(message::preprocessingError, file.At(token.line));
            case Kind::String: CopyString(file, token); break;
            case Kind::Text:
            case Kind::EscapedName: outputText += token.text; break;
            case Kind::Comment: outputText += ' '; break;
            case Kind::Continuation: outputText += '\\'; break;
            case Kind::Stray: EchoStray(token.text); break;
            // WriteLineEnds supplies the \n, which also turns \r\n into \n.
            case Kind::Newline:
            case Kind::End: break;
        }
        return true;
    }

    // Only the words of conditionals are obeyed here, so an unknown macro in skipped text is no
    // error. A comment without an end still is one.
    bool Skip(SourceFile& file, const Token& token) {
        if (token.kind == Kind::OpenComment) return Fail(message::preprocessingError, file.At(token.line));
        return token.kind != Kind::Word || !IsConditional(token.text.substr(1)) || Obey(file, token);
    }

    // The scanner counts the line ends inside a string as it counts all others.
    void CopyString(SourceFile& file, const Token& token) {
        // The line ends go out with the string, so the count must be brought up to date below, or
        // WriteLineEnds would write them a second time.
        outputText += ReplaceAll(token.text, "\r\n", "\n");
        file.outputLine = file.lexer.GetLine();
    }

    void WriteLineMarker(const SourceFile& file) { Append(outputText, file.markerStart, file.outputLine, "*/"); }

    // Within a file the scanner counts lines itself, so a line needs no marker of its own.
    void WriteLineEnds(SourceFile& file) {
        for (; file.outputLine < file.lexer.GetLine(); ++file.outputLine) outputText += '\n';
    }

    static bool IsConditional(std::string_view name) {
        return name == "ifdef" || name == "ifndef" || name == "elsif" || name == "else" || name == "endif";
    }

    // The words that ExpandBody refuses in the body of a macro.
    static bool IsOwnDirective(std::string_view name) {
        return name == "include" || name == "define" || name == "undef" || IsConditional(name);
    }

    bool Obey(SourceFile& file, const Token& word) {
        const std::string_view name = word.text.substr(1);
        if (name == "include") return Include(file);
        if (name == "define") return Define(file);
        if (name == "undef") return Undefine(file);
        if (name == "ifdef" || name == "ifndef") return OpenConditional(file, name == "ifdef");
        if (name == "elsif" || name == "else") return NextBranch(file, name == "else");
        if (name == "endif") return CloseConditional(file);
        // What remains is a directive for the parser or the use of a macro. The body goes straight
        // to the output and is not scanned again, since Define has expanded it.
        return Expand(word, outputText, message::macroNotFound, file.Here());
    }

    // A comment that holds the end of a line ends the directive too.
    static std::optional<Operand> ReadOperand(SourceFile& file) {
        std::string text;
        const SourceLocation start = file.Here();
        for (;;) {
            const Token token = file.lexer.Next(Strings::EndWithLine);
            // The line end is consumed with the operand. CopyFile writes it once the directive has
            // returned, because the scanner is then a line ahead of the output.
            const bool endsLine = token.kind == Kind::Newline || token.kind == Kind::End ||
                                  (token.kind == Kind::Comment && file.lexer.GetLine() != token.line);
            if (endsLine) break;
            switch (token.kind) {
                case Kind::OpenComment: Report(message::preprocessingError, file.At(token.line)); return std::nullopt;
                case Kind::Comment:
                // A continued line is joined to the next with a blank between them.
                case Kind::Continuation: text += ' '; break;
                case Kind::Stray: EchoStray(token.text); break;
                case Kind::Text:
                case Kind::String:
                case Kind::EscapedName:
                case Kind::Word:
                case Kind::OpenString:
                case Kind::Newline:
                // A string may run over a backslash and a line end. Both are dropped, so its two
                // halves join with nothing between them.
                case Kind::End: text += ReplaceAll(ReplaceAll(token.text, "\\\r\n", ""), "\\\n", "");
            }
        }
        // A missing operand is placed where reading stopped, a malformed one where it began.
        return Operand{std::string(Trim(text)), Trim(text).empty() ? file.Here() : start};
    }

    static std::optional<std::string> ReadMacroName(SourceFile& file) {
        const std::optional<Operand> operand = ReadOperand(file);
        if (!operand) return std::nullopt;
        // The name must be the whole operand: A passes, while A B and 2A fail.
        if (!operand->text.empty() && LeadingName(operand->text) == operand->text) return operand->text;
        Report(message::preprocessingError, operand->location);
        return std::nullopt;
    }

    static bool ReadEndOfLine(SourceFile& file) {
        const std::optional<Operand> operand = ReadOperand(file);
        // A comment after `else or `endif passes, because ReadOperand made it a blank and trimmed
        // that away.
        return operand && (operand->text.empty() || Fail(message::preprocessingError, operand->location));
    }

    bool Include(SourceFile& file) {
        const std::optional<Operand> operand = ReadOperand(file);
        if (!operand) return false;
        const std::string& quoted = operand->text;
        if (quoted.empty()) return Fail(message::preprocessingError, operand->location);
        // The second quote must be the last character, so "a.v" x fails. For a single quote
        // character the search gives npos, which is not 0, and that fails too.
        if (quoted.front() != '"' || quoted.find('"', 1) != quoted.size() - 1) {
            return Fail(message::badIncludeOperand, file.Here());
        }
        if (file.depth == deepestInclusion) return Fail(message::inclusionTooDeep, file.Here());

        const std::string path = quoted.substr(1, quoted.size() - 2);
        const std::string* text = FindIncludedFile(path);
        if (!text) return Fail(message::cannotOpenInclude, file.Here());
        // A node keeps the number of its file in 16 bits.
        if (!CanShareFileName(path) || !Grow(costOfInclusion + text->size() + LineCount(*text) * path.size())) {
            return Fail(message::inclusionTooLarge, file.Here());
        }

        // The included text begins on a line of its own, behind its own marker.
        outputText += '\n';
        if (!CopyFile(path, *text, file.depth + 1)) return false;
        outputText += '\n';
        file.outputLine = file.lexer.GetLine();
        WriteLineMarker(file);
        return true;
    }

    // The path is tried as written, then behind the directory, which must bring its own separator.
    const std::string* FindIncludedFile(const std::string& path) {
        if (const auto known = includedFiles.find(path); known != includedFiles.end()) return &known->second;
        std::optional<std::string> text = ReadInputFile(path);
        if (!text) text = ReadInputFile(directory + path);
        if (!text) return nullptr;
        // Only the first reading of a file adds to the allowance, while each inclusion of it is
        // charged. Repeating an include thus runs into the limit.
        growthLeft += text->size() * growthPerSourceByte;
        // An unordered_map leaves its elements in place when it grows, so the scanners of the
        // including files can go on reading their texts while more files are added.
        return &(includedFiles[path] = std::move(*text));
    }

    bool Define(SourceFile& file) {
        const std::optional<Operand> operand = ReadOperand(file);
        if (!operand) return false;
        const std::string_view name = LeadingName(operand->text);
        const std::string_view rest = std::string_view(operand->text).substr(name.size());
        // Whatever else touches the name is taken for a list of arguments, which macros do not have.
        if (name.empty() || (!rest.empty() && rest.find_first_of(" \t`@/\\") != 0)) {
            return Fail(message::preprocessingError, operand->location);
        }
        std::string body;
        // Macros in the body are replaced now, with the bodies they have at this point. A later
        // change to one of them does not reach this macro, and no macro can contain itself.
        if (!ExpandBody(Trim(rest), body, operand->location, file.Here())) return false;
        // Stored only after the expansion, so `define A `A takes up the earlier A, or fails where
        // there is none.
        macroTable[std::string(name)] = std::move(body);
        return true;
    }

    // Complaints about the form of the body are placed at `start`, those about an unknown macro or
    // the allowance at `end`.
    bool ExpandBody(std::string_view text, std::string& body, SourceLocation start, SourceLocation end) {
        prp_lexer lexer(text);
        Kind last = Kind::End;
        for (Token token; (token = lexer.Next(Strings::EndWithLine)).kind != Kind::End; last = token.kind) {
            const bool isWord = token.kind == Kind::Word;
            if (token.kind == Kind::OpenString || (isWord && IsOwnDirective(token.text.substr(1)))) {
                return Fail(message::preprocessingError, start);
            }
            if (!isWord) {
                body += token.text;
            } else if (!Expand(token, body, message::macroNotFoundInBody, end)) {
                return false;
            }
        }
        // An escaped name runs up to a blank. Without one here, the text after a use of the macro
        // would become part of the name.
        if (last == Kind::EscapedName) body += ' ';
        return true;
    }

    // Appends to the output or to a body in the making, whichever the caller passes.
    bool Expand(const Token& word, std::string& text, const Message& notFound, SourceLocation location) {
        const std::string name(word.text.substr(1));
        if (IsParserDirective(name)) {
            text += word.text;
            return true;
        }
        const auto macro = macroTable.find(name);
        if (macro == macroTable.end()) return Fail(notFound, location, word.text);
        // Charged before the copy, for bodies as well as for output. Macros that each use the one
        // before twice would turn one byte into 1 GiB after 30 steps.
        if (!Grow(macro->second.size())) return Fail(message::expansionTooLarge, location);
        text += macro->second;
        return true;
    }

    bool Grow(std::size_t size) {
        // Compared before the subtraction, because the unsigned count would wrap around below 0. A
        // refused charge leaves the allowance as it was.
        if (size > growthLeft) return false;
        growthLeft -= size;
        return true;
    }

    bool Undefine(SourceFile& file) {
        const std::optional<std::string> name = ReadMacroName(file);
        // An unknown name is no error, as erase then does nothing. Only a missing or malformed
        // name, or an open comment, ends the input.
        if (name) macroTable.erase(*name);
        return name.has_value();
    }

    bool OpenConditional(SourceFile& file, bool takenIfDefined) {
        // Taken before the operand is read, which moves the scanner on to the next line.
        const SourceLocation start = file.Here();
        if (IsSkipping()) {
            // The name does not matter here and stays unread, to be skipped with the rest of the
            // line. The entry is needed all the same, or the inner `endif would close the outer
            // conditional.
            conditionals.push_back({Conditional::InSkippedText, start});
            return true;
        }
        const std::optional<std::string> name = ReadMacroName(file);
        if (!name) return false;
        // With A defined, `ifdef A compares true with true and is taken, while `ifndef A compares
        // true with false and is left pending.
        const bool taken = (macroTable.count(*name) != 0) == takenIfDefined;
        conditionals.push_back({taken ? Conditional::Taken : Conditional::Pending, start});
        return true;
    }

    bool NextBranch(SourceFile& file, bool isElse) {
        // Nothing may follow an `else but the `endif, in skipped text as well.
        if (conditionals.empty() || conditionals.back().elseSeen) return Fail(message::preprocessingError, file.Here());
        Conditional& conditional = conditionals.back();
        conditional.elseSeen = isElse;
        if (conditional.state == Conditional::InSkippedText) return true;

        std::optional<std::string> name;
        // The operand is read even if the branch cannot be taken, so a malformed one fails there
        // too. After this line `name` is set unless the branch is an `else, which the dereference
        // below relies on.
        if (isElse ? !ReadEndOfLine(file) : !(name = ReadMacroName(file))) return false;
        // Where only B is defined, `ifdef A, `elsif B and `else bring the state to Pending, Taken
        // and Finished in turn.
        if (conditional.state != Conditional::Pending) {
            conditional.state = Conditional::Finished;
        } else if (isElse || macroTable.count(*name) != 0) {
            conditional.state = Conditional::Taken;
        }
        return true;
    }

    bool CloseConditional(SourceFile& file) {
        if (conditionals.empty()) return Fail(message::preprocessingError, file.Here());
        conditionals.pop_back();
        // Once the entry is gone, this asks about the text around the conditional. If that is
        // skipped, so is the rest of the line; if not, the line must hold nothing more.
        return IsSkipping() || ReadEndOfLine(file);
    }

    // Only a reference, so the caller's string must outlive the parser.
    const std::string& directory;
    std::string outputText;
    std::unordered_map<std::string, std::string> macroTable;  // the bodies are expanded already
    // The key is the path as the directive gives it, and the texts stay until the run ends.
    std::unordered_map<std::string, std::string> includedFiles;
    // Shared by all files of the input, so a conditional opened in an included file may be closed
    // in the one that includes it.
    std::vector<Conditional> conditionals;
    std::size_t growthLeft = freeGrowth;
};

}  // namespace

std::optional<std::string> Preprocess(const std::string& directory, const std::string& path) {
    // The text is held here for the whole run, since the scanner keeps only a view of it.
    if (const std::optional<std::string> text = ReadInputFile(path)) return prp_parser(directory).Run(path, *text);
    Report(message::cannotOpen, {}, path);
    return std::nullopt;
}

}  // namespace yelt
