// Writes each pair of a text as a cookie of its own, and tells whether the document took them.
function (origin, text) {
    if (origin !== location.origin || !location.protocol.startsWith("http"))
        return false;

    const attribute = /^(expires|max-age|domain|path|samesite|priority)\s*=|^(secure|httponly|partitioned)$/i;
    const split = (list) => list.split(/[;\r\n]/).map((piece) => piece.trim()).filter(Boolean);
    const nameOf = (pair) => pair.split("=")[0].trim();
    const countOf = (name) => split(document.cookie).filter((pair) => nameOf(pair) === name).length;

    // A cookie does not show its domain and path, but only one with the same two replaces it.
    const replace = (pair) => {
        const count = countOf(nameOf(pair));
        const labels = location.hostname.split(".");
        const domains = ["", ...labels.map((_, i) => "; domain=" + labels.slice(i).join("."))];
        const steps = location.pathname.split("/");
        const paths = steps.map((_, i) => steps.slice(0, i + 1).join("/")).flatMap((path) => [path + "/", path]);
        const secure = /^__(Secure|Host)-/.test(pair) ? "; secure" : "";
        for (const scope of domains.flatMap((domain) => paths.map((path) => `${domain}; path=${path}${secure}`))) {
            const before = document.cookie;
            document.cookie = pair + scope;
            if (countOf(nameOf(pair)) > count)
                document.cookie = pair + scope + "; max-age=0";
            else if (document.cookie !== before)
                return true;
        }
        return false;
    };

    const add = (pair) => {
        const before = document.cookie;
        document.cookie = pair;
        return document.cookie !== before;
    };

    const present = new Set(split(document.cookie));
    const cookies = [];
    for (const piece of split(text)) {
        if (cookies.length > 0 && attribute.test(piece) && !present.has(piece))
            cookies.at(-1).push(piece);
        else
            cookies.push([piece]);
    }

    // A pair that was not edited is left alone, and so keeps its expiry date.
    let written = true;
    for (const [pair, ...attributes] of cookies) {
        if (attributes.length > 0)
            document.cookie = [pair, ...attributes].join("; ");
        else if (!present.has(pair) && !(countOf(nameOf(pair)) > 0 ? replace(pair) : add(pair)))
            written = false;
    }
    return written;
}
