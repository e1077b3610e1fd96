# Groups C++ sources into batches that compile as one translation unit each (the build's
# BRAKMOOR_BATCHES). Input: lines "KEY<TAB>PATH"; only sources of one key batch together (the build's
# key is the folder and the source's own options). Output, in the order of the input: lines
# "INDEX<TAB>PATH" (the batch of that source) or "alone<TAB>PATH".
#
# Two sources share a batch only when neither's file-local names (in an unnamed namespace, or declared
# static, const or constexpr at namespace scope) are named anywhere in the other or declared in a
# project header the other includes: a batch then neither redeclares a name, nor makes a name of a
# header ambiguous, nor lets one file's local overload win a call of another. Nor does a source share
# one with a source that names what its using-directive (at namespace scope) brings in, unless that one
# makes the same directive: the directive reaches the code of every source after it in the batch. The scan is
# textual and errs on the side of more batches. A source that defines a macro or ends in an open
# namespace compiles alone. Usage: awk -v size=N [-v ordered=1] -v roots="INCLUDE_DIR ..." -f tools/batches.awk LIST
BEGIN { FS = "\t" }

function scan(path,    line, i, n, c, text, depth, paren, anon_depth, in_enum, enum_depth, word, rest, tok,
              after, pos, stat, comment, j, before, tail, name, init, top, ns_path, k) {
    depth = 0; paren = 0; anon_depth = -1; in_enum = 0; comment = 0; init = 0
    pending_ns = ""; pending_name = ""; pending_enum = 0; prev_word = ""
    delete ns_stack
    ns_top = 0
    macro = 0
    while ((getline line < path) > 0) {
        if (line ~ /^[ \t]*#/) {
            if (line ~ /^[ \t]*#[ \t]*define[ \t]/) macro = 1
            if (match(line, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/)) {
                inc = substr(line, RSTART, RLENGTH)
                sub(/^[^"]*"/, "", inc)
                sub(/"$/, "", inc)
                includes[path] = includes[path] " " inc
            }
            continue
        }
        # Drop comments, string and character literals.
        text = ""
        n = length(line)
        for (i = 1; i <= n; i++) {
            c = substr(line, i, 1)
            if (comment) {
                if (c == "*" && substr(line, i + 1, 1) == "/") { comment = 0; i++ }
                continue
            }
            if (c == "/" && substr(line, i + 1, 1) == "/") break
            if (c == "/" && substr(line, i + 1, 1) == "*") { comment = 1; i++; continue }
            if (c == "\"" || c == "'") {
                for (j = i + 1; j <= n; j++) {
                    if (substr(line, j, 1) == "\\") { j++; continue }
                    if (substr(line, j, 1) == c) break
                }
                text = text " "
                i = j
                continue
            }
            text = text c
        }
        # Every name used anywhere, but for members (a.name, p->name) and names qualified by a scope
        # (x::name, x<T>::name): those never find another file's file-local name. (A name qualified
        # from the global namespace, ::name, counts.)
        rest = text
        tail = ""
        while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
            before = tail substr(rest, 1, RSTART - 1)
            name = substr(rest, RSTART, RLENGTH)
            if (before !~ /([A-Za-z0-9_>][ \t]*::|\.|->)[ \t]*$/) used[path, name] = 1
            tail = "a"
            rest = substr(rest, RSTART + RLENGTH)
        }
        # Names declared at namespace scope: walk the tokens, tracking braces and parentheses.
        stat = (depth == 0 && paren == 0 && text ~ /^[ \t]*(static|constexpr|const)[ \t]/)
        n = length(text)
        for (i = 1; i <= n; i++) {
            c = substr(text, i, 1)
            if (c ~ /[0-9]/) {
                while (i < n && substr(text, i + 1, 1) ~ /[A-Za-z0-9_.]/) i++
                continue
            }
            if (c ~ /[A-Za-z_]/) {
                word = c
                while (i < n && substr(text, i + 1, 1) ~ /[A-Za-z0-9_]/) { i++; word = word substr(text, i, 1) }
                after = substr(text, i + 1)
                sub(/^[ \t]*/, "", after)
                if (paren == 0 && (depth == 0 || (in_enum && depth == enum_depth + 1))) {
                    if (word == "namespace") {
                        # A using-directive at namespace scope reaches every source after it in a
                        # batch: sources batch only with sources that make the same directives.
                        if (prev_word == "using" && match(after, /^[A-Za-z_][A-Za-z0-9_:]*/))
                            directive_of[path, substr(after, RSTART, RLENGTH)] = 1
                        pending_ns = (after ~ /^\{/) ? "anon" : "named"
                        pending_name = ""
                        continue
                    }
                    if (pending_ns == "named" && depth == 0) pending_name = pending_name (pending_name == "" ? "" : "::") word
                    if (word == "enum") { pending_enum = 1 }
                    if (substr(text, i - length(word) - 1, 2) ~ /^(::|\.)/ || substr(text, i - length(word) - 2, 2) == "->") continue
                    # A using-declaration ("using a::b::Name;") declares its last name, which stands for
                    # the qualified one: two files that make the same declaration do not clash over it.
                    if (prev_word == "using" && match(after, /^(::[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*)+;/)) {
                        qual = word substr(after, 1, RLENGTH - 1)
                        gsub(/[ \t]/, "", qual)
                        tok = qual
                        sub(/^.*::/, "", tok)
                        if (!((path, tok) in declared)) declnames[path] = declnames[path] " " tok
                        declared[path, tok] = 1
                        if ((anon_depth >= 0 || stat) && !((path, tok) in local)) {
                            local[path, tok] = 1
                            locals[path] = locals[path] " " tok
                            using_of[path, tok] = qual
                        }
                        prev_word = ""
                        continue
                    }
                    # The words of an initializer ("= a | b;", an enumerator's "= a,") name, not declare.
                    if (init) { prev_word = word; continue }
                    # (A test declaration, TEST(Suite, Name), declares a class of both names, which
                    # the test framework already requires to be unique in the program.)
                    # (A base class named in a class head is not declared there.)
                    if (prev_word ~ /^(public|private|protected|virtual)$/) { prev_word = word; continue }
                    if (after ~ /^(\(|=|\[|;|,|\{|:[^:]|$)/ || (in_enum && after ~ /^\}/) ||
                        prev_word ~ /^(struct|class|union|enum|using)$/) {
                        if (word !~ /^(const|constexpr|static|inline|extern|struct|class|union|enum|using|typedef|template|operator|return|int|char|float|double|void|bool|auto|unsigned|signed|long|short|final|override|noexcept|public|private|protected|default|delete|nullptr|true|false|sizeof|alignof|decltype|static_assert|static_cast|reinterpret_cast|const_cast|TEST|TEST_F|TEST_P|[a-z0-9_]+_t)$/) {
                            if (!((path, word) in declared)) declnames[path] = declnames[path] " " word
                            declared[path, word] = 1
                            ns_path = ""
                            for (k = 1; k <= ns_top; k++) ns_path = ns_path (k > 1 ? "::" : "") ns_name[k]
                            if (in_enum) ns_path = ns_path "::{enum}"
                            if (!((path, word) in decl_ns)) decl_ns[path, word] = ns_path
                            else if (decl_ns[path, word] != ns_path) decl_ns[path, word] = "*"
                            if ((anon_depth >= 0 || stat) && !((path, word) in local)) {
                                local[path, word] = 1
                                locals[path] = locals[path] " " word
                            }
                        }
                    }
                }
                prev_word = word
                continue
            }
            top = (paren == 0 && (depth == 0 || (in_enum && depth == enum_depth + 1)))
            if (top && c == "=" && substr(text, i + 1, 1) != "=" && substr(text, i - 1, 1) !~ /[=!<>+*\/%&|^-]/ &&
                prev_word != "operator") init = 1
            else if (top && (c == "," || c == ";" || c == ">")) init = 0
            if (c == "(") paren++
            else if (c == ")") { if (paren > 0) paren-- }
            else if (c == "{") {
                if (pending_ns != "") {
                    ns_stack[++ns_top] = pending_ns
                    ns_name[ns_top] = (pending_ns == "anon") ? "{anon}" : pending_name
                    if (pending_ns == "anon" && anon_depth < 0) anon_depth = ns_top
                    pending_ns = ""
                    continue
                }
                if (pending_enum && depth == 0) { in_enum = 1; enum_depth = depth }
                pending_enum = 0
                depth++
            } else if (c == "}") {
                if (depth == 0) {
                    if (ns_top > 0) {
                        if (anon_depth == ns_top) anon_depth = -1
                        ns_top--
                    }
                    continue
                }
                depth--
                if (in_enum && depth == enum_depth) { in_enum = 0; init = 0 }
            } else if (c == ";") {
                pending_ns = ""
                if (depth == 0) pending_enum = 0
            }
        }
    }
    close(path)
    return (macro || ns_top != 0 || depth != 0)
}

# The project header an include names from the file at `from`: beside it, else under a root.
function resolve(from, inc,    dir, n, i, r, line) {
    dir = from
    sub(/[^\/]*$/, "", dir)
    if ((getline line < (dir inc)) >= 0) { close(dir inc); return dir inc }
    n = split(roots, r, " ")
    for (i = 1; i <= n; i++)
        if ((getline line < (r[i] "/" inc)) >= 0) { close(r[i] "/" inc); return r[i] "/" inc }
    return ""
}

# Every project header `path` includes, directly or not, as " h1 h2 ..." (each header scanned once).
function headers(path,    seen, todo, n, i, h, list, m, j, incs, out) {
    if (path in closure) return closure[path]
    out = ""
    todo[1] = path
    n = 1
    for (i = 1; i <= n; i++) {
        m = split(includes[todo[i]], incs, " ")
        for (j = 1; j <= m; j++) {
            h = resolve(todo[i], incs[j])
            if (h == "" || (h in seen)) continue
            seen[h] = 1
            if (!(h in scanned)) { scanned[h] = 1; scan(h) }
            todo[++n] = h
            out = out " " h
        }
    }
    closure[path] = out
    return out
}

# Whether a file-local name of `a` is named in `b` or declared in a header `b` includes (the namespace
# of those declarations marked into `met` beforehand). A local using-declaration ("using ns::Name;")
# meets nothing in a header that declares that very ns::Name, nor the same declaration in `b`.
function reaches(a, b,    n, i, names, q, qns) {
    n = split(locals[a], names, " ")
    for (i = 1; i <= n; i++) {
        if ((a, names[i]) in using_of) {
            q = using_of[a, names[i]]
            if ((b, names[i]) in using_of && using_of[b, names[i]] == q) continue
            qns = q
            sub(/::[^:]*$/, "", qns)
            if ((b, names[i]) in used || ((b, names[i]) in met && met[b, names[i]] != qns)) return 1
        } else if ((b, names[i]) in used || (b, names[i]) in met)
            return 1
    }
    return 0
}

# Whether a using-directive of `a` (at namespace scope) names a namespace whose names, declared in a
# header `a` includes, `b` names but does not reach through a directive of its own: in one batch the
# directive would reach `b`'s code and could make such a name ambiguous or change a call.
function directive_reaches(a, b,    n, i, pair, q) {
    n = split(directive_names[a], pair, " ")
    for (i = 1; i <= n; i++) {
        q = index(pair[i], "@")
        if ((b, substr(pair[i], 1, q - 1)) in used && !((b, substr(pair[i], q + 1)) in directive_of)) return 1
    }
    return 0
}

function clash(a, b) {
    return reaches(a, b) || reaches(b, a) || directive_reaches(a, b) || directive_reaches(b, a)
}

{
    count++
    alone[count] = scan($2)
    key_of[count] = $1
    path_of[count] = $2
}

END {
    # The names a source meets through its headers, of those some source keeps file-local.
    for (f = 1; f <= count; f++) {
        n = split(locals[path_of[f]], names, " ")
        for (i = 1; i <= n; i++) any_local[names[i]] = 1
    }
    for (f = 1; f <= count; f++) {
        if (alone[f]) continue
        m = split(headers(path_of[f]), hs, " ")
        for (j = 1; j <= m; j++) {
            n = split(declnames[hs[j]], names, " ")
            for (i = 1; i <= n; i++) {
                if (!(names[i] in any_local)) continue
                if (!((path_of[f], names[i]) in met)) met[path_of[f], names[i]] = decl_ns[hs[j], names[i]]
                else if (met[path_of[f], names[i]] != decl_ns[hs[j], names[i]]) met[path_of[f], names[i]] = "*"
            }
        }
    }
    # The names each source's using-directives bring in from the headers it includes ("name@namespace").
    for (f = 1; f <= count; f++) {
        if (alone[f]) continue
        m = split(headers(path_of[f]), hs, " ")
        for (j = 1; j <= m; j++) {
            n = split(declnames[hs[j]], names, " ")
            for (i = 1; i <= n; i++) {
                ns = decl_ns[hs[j], names[i]]
                if (ns == "*") {
                    for (key in directive_of) {
                        split(key, part, SUBSEP)
                        if (part[1] == path_of[f])
                            directive_names[path_of[f]] = directive_names[path_of[f]] " " names[i] "@" part[2]
                    }
                } else if ((path_of[f], ns) in directive_of)
                    directive_names[path_of[f]] = directive_names[path_of[f]] " " names[i] "@" ns
            }
        }
    }
    # With `ordered` set, a source joins only the batch of the one before it (same key, room left, no
    # clash): the batches keep the order of the list, so a suite registers its tests in the same order.
    batches = 0
    last = 0
    for (f = 1; f <= count; f++) {
        if (alone[f]) { print "alone\t" path_of[f]; last = 0; continue }
        # Without `ordered`, a source takes the first batch of its key it fits (fewer batches).
        placed = 0
        nk = ordered ? (last > 0) : split(key_batches[key_of[f]], kb, " ")
        if (ordered) kb[1] = last
        for (k = 1; k <= nk && !placed; k++) {
            b = kb[k]
            if (batch_key[b] != key_of[f] || batch_size[b] >= size) continue
            ok = 1
            for (m = 1; m <= batch_size[b] && ok; m++)
                if (clash(member[b, m], path_of[f])) ok = 0
            if (ok) {
                member[b, ++batch_size[b]] = path_of[f]
                placed = b
            }
        }
        if (!placed) {
            placed = ++batches
            batch_key[placed] = key_of[f]
            key_batches[key_of[f]] = key_batches[key_of[f]] " " placed
            batch_size[placed] = 1
            member[placed, 1] = path_of[f]
        }
        last = placed
        print (placed - 1) "\t" path_of[f]
    }
}
