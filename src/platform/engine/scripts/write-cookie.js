// Writes each pair of a text as a cookie of its own. Gives the pieces that the document did not take, with
// their attributes, or null when it took none since it is not the document whose cookies were read.
function (origin, text) {
    if (origin !== location.origin || !location.protocol.startsWith("http"))
        return null;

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

    // The engine refuses a foreign domain, "secure" on a plain page and "httponly", and says nothing. A cookie
    // that its attributes remove is taken when it has gone. One that was there already as it stands, or one
    // for a path that this document is not on, cannot be told from one that was refused, and counts as taken.
    const isOnThisPath = (path) => {
        const prefix = path.endsWith("/") ? path : path + "/";
        return location.pathname === path || location.pathname.startsWith(prefix) || path === "";
    };
    const addWith = (pair, attributes) => {
        const path = attributes.find((piece) => /^path\s*=/i.test(piece));
        if (path !== undefined && !isOnThisPath(path.slice(path.indexOf("=") + 1).trim())) {
            document.cookie = [pair, ...attributes].join("; ");
            return true;
        }
        const before = split(document.cookie);
        const expiry = attributes.find((piece) => /^(expires|max-age)\s*=/i.test(piece));
        const value = expiry?.slice(expiry.indexOf("=") + 1).trim();
        const removes = expiry !== undefined &&
                        (/^max-age/i.test(expiry) ? !(Number(value) > 0) : Date.parse(value) <= Date.now());
        document.cookie = [pair, ...attributes].join("; ");
        const after = split(document.cookie);
        if (removes)
            return after.length < before.length || !after.includes(pair);
        return after.includes(pair);
    };

    // A pair that was not edited is left alone, and so keeps its expiry date.
    const refused = [];
    for (const [pair, ...attributes] of cookies) {
        const taken = attributes.length > 0 ? addWith(pair, attributes)
                                            : present.has(pair) || (countOf(nameOf(pair)) > 0 ? replace(pair) : add(pair));
        if (!taken)
            refused.push([pair, ...attributes].join("; "));
    }
    return refused;
}
