# awk -f ts_indent.awk FILE.ts: lupdate writes <context> at the margin; the
# file keeps every line of markup inside <TS> four spaces further in, as it
# is written by hand. A text that runs over lines is left exactly as it is:
# only a line that starts with markup outside a text moves.
function opened(line,   tag) {
    if (!match(line, /<(source|translation|numerusform|comment|extracomment|translatorcomment)[ >]/))
        return ""
    tag = substr(line, RSTART + 1, RLENGTH - 2)
    # A numerus message's translation holds its forms, each a text.
    if (tag == "translation" && numerus) return ""
    if (index(line, "</" tag ">") > 0 || line ~ ("<" tag "[^>]*/>")) return ""
    return tag
}
/^<(\?xml|!DOCTYPE|TS |\/TS>)/ { print; next }
{
    line = $0
    if (text == "" && line ~ /^ *</) line = "    " line
    if (line ~ /<message numerus="yes">/) numerus = 1
    if (line ~ /<\/message>/) numerus = 0
    if (text == "") text = opened(line)
    else if (index(line, "</" text ">") > 0) text = ""
    print line
}
