// Finds and marks words. A word may run across inline elements, so the search is made in the text of the
// whole body, and its results are then traced back to the text nodes.
//
// A long page holds hundreds of thousands of matches, so the work is done in slices, between which the page
// gets its turn: it scrolls and runs its own scripts meanwhile. Requests wait for those made before them,
// and a node that the page has changed in between is left alone.
function (operation, ...parameters) {
    const noText = new Set(["script", "style", "textarea", "noscript", "select", "iframe", "title"]);
    const blockEnd = "\0";
    const sliceMs = 8;
    const marksTogether = 64;
    const mostChangesPerLayout = 8192;
    // The text nodes that marking has cut from the page's own.
    const cutOff = globalThis.cutOff ??= new WeakSet();

    // The page's own tasks come first. A message would come at once too, where a timer that is set again and
    // again waits 4 ms each time.
    const nextSlice = () => globalThis.scheduler?.postTask(() => {}, { priority: "background" }) ??
        new Promise((resume) => {
            const channel = new MessageChannel();
            channel.port1.onmessage = resume;
            channel.port2.postMessage(null);
        });
    let sliceStart = performance.now();
    const sliceIsOver = () => performance.now() - sliceStart > sliceMs;
    const pause = async () => {
        await nextSlice();
        sliceStart = performance.now();
    };

    // The text, and its nodes with the place where each starts in it.
    const readText = async () => {
        const pieces = [];
        const text = [];
        let length = 0;
        const add = (part) => {
            text.push(part);
            length += part.length;
        };
        const pending = document.body ? [document.body] : [];
        for (let count = 0; pending.length > 0; ++count) {
            if (count % 64 === 0 && sliceIsOver())
                await pause();
            const node = pending.pop();
            if (node === blockEnd) {
                add(blockEnd);
            } else if (node instanceof Text) {
                pieces.push({ node, start: length, end: length + node.length });
                add(node.data);
            } else if (node instanceof Element) {
                const display = noText.has(node.localName) || !node.isConnected ? "none"
                                                                                : getComputedStyle(node).display;
                if (display === "none")
                    continue;
                if (node.localName === "br") {
                    add("\n");
                } else if (display !== "inline" && display !== "contents") {
                    add(blockEnd);
                    pending.push(blockEnd);
                }
                for (let child = node.lastChild; child; child = child.previousSibling)
                    pending.push(child);
            }
        }
        return { text: text.join(""), pieces };
    };

    const matchesOf = async (word, text, { wholeWords }) => {
        // In these scripts no blank stands between words, so every character may begin or end one.
        const unspaced = "\\p{scx=Han}\\p{scx=Hiragana}\\p{scx=Katakana}\\p{scx=Thai}\\p{scx=Lao}\\p{scx=Khmer}";
        const letter = `(?:(?![${unspaced}])[\\p{L}\\p{M}\\p{N}_])`;
        const has = (pattern) => wholeWords && new RegExp(pattern, "u").test(word);
        const source = (has(`^${letter}`) ? `(?<!${letter})` : "") +
            word.replace(/[\\^$.*+?()[\]{}|\/]/g, "\\$&").replace(/\s+/g, "\\s+") +
            (has(`${letter}$`) ? `(?!${letter})` : "");
        const expression = new RegExp(source, "giu");
        const matches = [];
        for (let match; (match = expression.exec(text));) {
            matches.push({ start: match.index, end: match.index + match[0].length });
            if (matches.length % 256 === 0 && sliceIsOver())
                await pause();
        }
        return matches;
    };

    // The parts of the nodes that the matches cover, in order, so that those of a node follow each other.
    const partsOf = async (matches, pieces) => {
        const parts = [];
        let first = 0;
        for (const match of matches) {
            if (parts.length % 1024 === 0 && sliceIsOver())
                await pause();
            while (pieces[first] && pieces[first].end <= match.start)
                ++first;
            for (let i = first; pieces[i] && pieces[i].start < match.end; ++i) {
                const { node, start, end } = pieces[i];
                parts.push({ node, piece: pieces[i], from: Math.max(match.start, start) - start,
                             to: Math.min(match.end, end) - start });
            }
        }
        return parts;
    };

    // The page lays out what we changed between our slices, and a few hundred changed paragraphs take it
    // long. Laid out here, a few at a time, they count in our slice. A layout that costs much whatever
    // changed, as that of one huge paragraph, is made less often.
    let changes = 0;
    let changesPerLayout = 64;
    const changed = async (count) => {
        changes += count;
        if (changes >= changesPerLayout) {
            changes = 0;
            const start = performance.now();
            void document.documentElement.offsetHeight;
            if (performance.now() - start > sliceMs)
                changesPerLayout = Math.min(mostChangesPerLayout, changesPerLayout * 2);
        }
        if (sliceIsOver())
            await pause();
    };

    const highlight = async (word, color, background, name) => {
        const model = document.createElement("font");
        model.id = name;
        model.setAttribute("color", "#" + color);
        model.style.backgroundColor = "#" + background;

        const { text, pieces } = await readText();
        const parts = await partsOf(await matchesOf(word, text, { wholeWords: false }), pieces);
        for (let first = 0, last = 0; first < parts.length; first = last) {
            while (last < parts.length && parts[last].node === parts[first].node)
                ++last;
            await markNode(parts.slice(first, last), model, text);
        }
    };

    // Splitting a node at each match would copy the rest of its text each time. The marks are put in from
    // the end of the node, a few at a time, so that what stays of it is its text up to them.
    const markNode = async (parts, model, text) => {
        const { node, piece } = parts[0];
        const data = text.slice(piece.start, piece.end);
        for (let end = parts.length; end > 0; end -= marksTogether) {
            const expected = end === parts.length ? data : data.slice(0, parts[end].from);
            if (!(node.parentNode instanceof HTMLElement) || node.data !== expected)
                return;
            const begin = Math.max(0, end - marksTogether);
            const rest = document.createDocumentFragment();
            const cut = (from, to) => {
                const part = new Text(data.slice(from, to));
                cutOff.add(part);
                return part;
            };
            for (let i = begin; i < end; ++i) {
                rest.appendChild(model.cloneNode()).append(cut(parts[i].from, parts[i].to));
                rest.append(cut(parts[i].to, parts[i + 1]?.from));
            }
            node.data = data.slice(0, parts[begin].from);
            node.after(rest);
            await changed(end - begin);
        }
    };

    // The page's own nodes get their text back, since its scripts may still hold them.
    const rejoin = async (parent) => {
        for (let node = parent.firstChild, count = 0; node; node = node.nextSibling, ++count) {
            if (count % 256 === 0 && sliceIsOver())
                await pause();
            let rest = "";
            while (node instanceof Text && cutOff.has(node.nextSibling))
                rest += parent.removeChild(node.nextSibling).data;
            if (rest) {
                node.appendData(rest);
                await changed(1);
            }
        }
    };

    const removeHighlight = async (name) => {
        const parents = new Set();
        for (const mark of document.querySelectorAll(`font[id="${CSS.escape(name)}"]`)) {
            if (!mark.parentNode)
                continue;
            parents.add(mark.parentNode);
            mark.replaceWith(...mark.childNodes);
            await changed(1);
        }
        for (const parent of parents)
            await rejoin(parent);
    };

    // What was found last is kept in our world of this document, and goes with it.
    const findNext = async (word) => {
        const { text, pieces } = await readText();
        const matches = await matchesOf(word, text, { wholeWords: true });
        const last = globalThis.lastFound?.word === word ? globalThis.lastFound.start : -1;
        const match = matches.find(({ start }) => start > last) ?? matches[0];
        const parts = match ? await partsOf([match], pieces) : [];
        if (parts.length === 0 || parts.some(({ node }) => !node.isConnected))
            return;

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
    };

    const work = { highlight, removeHighlight, findNext }[operation];
    globalThis.pageTextPending = (globalThis.pageTextPending ?? 0) + 1;
    const done = () => --globalThis.pageTextPending;
    globalThis.pageTextQueue = (globalThis.pageTextQueue ?? Promise.resolve())
        .then(async () => {
            await pause();
            await work(...parameters);
        })
        .catch(() => {})
        .finally(done);
}
