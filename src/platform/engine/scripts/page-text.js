// Finds and marks words. A word may run across inline elements, so the search is made in the text of the
// whole body, and its results are then traced back to the text nodes.
function (operation, ...parameters) {
    const noText = new Set(["script", "style", "textarea", "noscript", "select", "iframe", "title"]);
    const blockEnd = "\0";
    // The text nodes that marking has cut from the page's own.
    const cutOff = globalThis.cutOff ??= new WeakSet();

    // The text, and its nodes with the place where each starts in it.
    const readText = () => {
        const pieces = [];
        let text = "";
        const pending = document.body ? [document.body] : [];
        while (pending.length > 0) {
            const node = pending.pop();
            if (node === blockEnd) {
                text += blockEnd;
            } else if (node instanceof Text) {
                pieces.push({ node, start: text.length, end: text.length + node.length });
                text += node.data;
            } else if (node instanceof Element) {
                const display = noText.has(node.localName) ? "none" : getComputedStyle(node).display;
                if (display === "none")
                    continue;
                if (node.localName === "br") {
                    text += "\n";
                } else if (display !== "inline" && display !== "contents") {
                    text += blockEnd;
                    pending.push(blockEnd);
                }
                for (let child = node.lastChild; child; child = child.previousSibling)
                    pending.push(child);
            }
        }
        return { text, pieces };
    };

    const matchesOf = (word, text, { wholeWords }) => {
        // In these scripts no blank stands between words, so every character may begin or end one.
        const unspaced = "\\p{scx=Han}\\p{scx=Hiragana}\\p{scx=Katakana}\\p{scx=Thai}\\p{scx=Lao}\\p{scx=Khmer}";
        const letter = `(?:(?![${unspaced}])[\\p{L}\\p{M}\\p{N}_])`;
        const has = (pattern) => wholeWords && new RegExp(pattern, "u").test(word);
        const source = (has(`^${letter}`) ? `(?<!${letter})` : "") +
            word.replace(/[\\^$.*+?()[\]{}|\/]/g, "\\$&").replace(/\s+/g, "\\s+") +
            (has(`${letter}$`) ? `(?!${letter})` : "");
        return Array.from(text.matchAll(new RegExp(source, "giu")),
                          (match) => ({ start: match.index, end: match.index + match[0].length }));
    };

    // The parts of the nodes that the matches cover, in order.
    const partsOf = (matches, pieces) => {
        const parts = [];
        let first = 0;
        for (const match of matches) {
            while (pieces[first] && pieces[first].end <= match.start)
                ++first;
            for (let i = first; pieces[i] && pieces[i].start < match.end; ++i) {
                const { node, start, end } = pieces[i];
                parts.push({ node, from: Math.max(match.start, start) - start,
                             to: Math.min(match.end, end) - start });
            }
        }
        return parts;
    };

    const highlight = (word, color, background, name) => {
        const model = document.createElement("font");
        model.id = name;
        model.setAttribute("color", "#" + color);
        model.style.backgroundColor = "#" + background;

        const { text, pieces } = readText();
        const partsByNode = new Map();
        for (const part of partsOf(matchesOf(word, text, { wholeWords: false }), pieces)) {
            if (!partsByNode.has(part.node))
                partsByNode.set(part.node, []);
            partsByNode.get(part.node).push(part);
        }

        // Splitting a node at each match would copy the rest of its text each time.
        for (const [node, parts] of partsByNode) {
            if (!(node.parentNode instanceof HTMLElement))
                continue;
            const data = node.data;
            const rest = document.createDocumentFragment();
            const cut = (from, to) => {
                const piece = new Text(data.slice(from, to));
                cutOff.add(piece);
                return piece;
            };
            parts.forEach(({ from, to }, i) => {
                rest.appendChild(model.cloneNode()).append(cut(from, to));
                rest.append(cut(to, parts[i + 1]?.from));
            });
            node.data = data.slice(0, parts[0].from);
            node.after(rest);
        }
    };

    // The page's own nodes get their text back, since its scripts may still hold them.
    const rejoin = (parent) => {
        for (let node = parent.firstChild; node; node = node.nextSibling) {
            let rest = "";
            while (node instanceof Text && cutOff.has(node.nextSibling))
                rest += parent.removeChild(node.nextSibling).data;
            if (rest)
                node.appendData(rest);
        }
    };

    const removeHighlight = (name) => {
        const parents = new Set();
        for (const mark of document.querySelectorAll(`font[id="${CSS.escape(name)}"]`)) {
            parents.add(mark.parentNode);
            mark.replaceWith(...mark.childNodes);
        }
        parents.forEach(rejoin);
    };

    // What was found last is kept in our world of this document, and goes with it.
    const findNext = (word) => {
        const { text, pieces } = readText();
        const matches = matchesOf(word, text, { wholeWords: true });
        const last = globalThis.lastFound?.word === word ? globalThis.lastFound.start : -1;
        const match = matches.find(({ start }) => start > last) ?? matches[0];
        const parts = match ? partsOf([match], pieces) : [];
        if (parts.length === 0)
            return false;

        globalThis.lastFound = { word, start: match.start };
        const range = new Range();
        range.setStart(parts[0].node, parts[0].from);
        range.setEnd(parts.at(-1).node, parts.at(-1).to);
        getSelection().removeAllRanges();
        getSelection().addRange(range);

        // The match may lie deep inside a long element, in a box that scrolls by itself.
        const element = parts[0].node.parentElement;
        element.scrollIntoView({ block: "start", behavior: "instant" });
        for (let box = element; box && box !== document.scrollingElement; box = box.parentElement)
            box.scrollTop += range.getBoundingClientRect().top - box.getBoundingClientRect().top;
        // Not at the very top, where many sites keep a bar that would cover it.
        scrollBy({ top: range.getBoundingClientRect().top - innerHeight / 4, behavior: "instant" });
        return true;
    };

    return { highlight, removeHighlight, findNext }[operation](...parameters);
}
