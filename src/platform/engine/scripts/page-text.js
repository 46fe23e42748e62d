// Finds and marks words. A word may run across inline elements, so the search is made in the text of the
// whole body, and its results are then traced back to the text nodes.
//
// Marks are drawn over the page, in a layer of ours, from the rectangles of the matches: the page's nodes
// keep their text, so that its scripts, its editing and what it saves or sends see nothing of them. Editable
// content, and a document in design mode, get no marks.
//
// A long page holds hundreds of thousands of matches, so the work is done in slices, between which the page
// gets its turn. A new marking, or a clear, ends the pass that runs. While marks are shown, a change of the
// page's text or layout marks it anew, since the rectangles move with it.
function (operation, ...parameters) {
    const noText = new Set(["script", "style", "textarea", "noscript", "select", "iframe", "title"]);
    const blockEnd = "\0";
    const sliceMs = 8;
    const markOpacity = 0.4;
    // Each mark costs the page's process memory; no real search needs more of them.
    const mostMarks = 250000;
    // A page that changes all the time is marked anew at most this often, and never more than a fifth of
    // the time.
    const leastRemarkGapMs = 1000;
    const state = (globalThis.pageMarks ??= { generation: 0, host: null, layer: null, watchers: null, request: null });

    // The page's own tasks come first. A message would come at once too, where a timer that is set again and
    // again waits 4 ms each time.
    const nextSlice = () => globalThis.scheduler?.postTask(() => {}, { priority: "background" }) ??
        new Promise((resume) => {
            const channel = new MessageChannel();
            channel.port1.onmessage = resume;
            channel.port2.postMessage(null);
        });
    const cancelled = Symbol("cancelled");
    let sliceStart = performance.now();
    let isCurrent = () => true;
    const sliceIsOver = () => performance.now() - sliceStart > sliceMs;
    const pause = async () => {
        await nextSlice();
        if (!isCurrent())
            throw cancelled;
        sliceStart = performance.now();
    };

    // The text, and its nodes with the places where each starts and ends in it. A long page has hundreds of
    // thousands of nodes and matches: they are kept in lists of numbers rather than as objects, whose
    // collection would hold the page up.
    const readText = async ({ skipEditable }) => {
        const pieces = { nodes: [], starts: [], ends: [] };
        const text = [];
        let length = 0;
        const add = (part) => {
            text.push(part);
            length += part.length;
        };
        const pending = document.body ? [document.body] : [];
        for (let count = 0; pending.length > 0; ++count) {
            if (count % 16 === 0 && sliceIsOver())
                await pause();
            const node = pending.pop();
            if (node === blockEnd) {
                add(blockEnd);
            } else if (node instanceof Text) {
                pieces.nodes.push(node);
                pieces.starts.push(length);
                pieces.ends.push(length + node.length);
                add(node.data);
            } else if (node instanceof Element) {
                const display = noText.has(node.localName) || !node.isConnected ? "none"
                                                                                : getComputedStyle(node).display;
                if (display === "none" || (skipEditable && node.isContentEditable))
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

    // Each match as its start and end, one after the other.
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
            matches.push(match.index, match.index + match[0].length);
            if (matches.length % 512 === 0 && sliceIsOver())
                await pause();
        }
        return matches;
    };

    // Where each match begins and ends in the nodes, added to `places` as five numbers: the first piece, the
    // offset in it, the last piece, the offset in that, and whether the match is sure to lie in one box. A
    // match may begin or end on a line break, which no node holds.
    const placeSize = 5;
    const addPlaces = async (places, matches, pieces, oneBoxWord) => {
        const { starts, ends, nodes } = pieces;
        const lastStartingBefore = (position) => {
            let low = 0;
            let high = starts.length - 1;
            while (low < high) {
                const middle = (low + high + 1) >> 1;
                if (starts[middle] < position)
                    low = middle;
                else
                    high = middle - 1;
            }
            return low;
        };
        for (let i = 0; i < matches.length && starts.length > 0; i += 2) {
            const start = matches[i];
            const end = matches[i + 1];
            if (i % 512 === 0 && sliceIsOver())
                await pause();
            let first = lastStartingBefore(start + 1);
            if (ends[first] <= start)
                ++first;
            const last = lastStartingBefore(end);
            if (first >= starts.length || starts[first] >= end)
                continue;
            places.push(first, Math.max(0, start - starts[first]), last,
                        Math.min(nodes[last].length, end - starts[last]), first === last && oneBoxWord ? 1 : 0);
        }
        return places;
    };

    // The box whose area a mark must keep to: the nearest element that scrolls or clips its content, or one
    // that stays in place while the page scrolls. The document's own scrolling needs none.
    const viewportTakesBodyOverflow = () => {
        const style = getComputedStyle(document.documentElement);
        return style.overflowX === "visible" && style.overflowY === "visible";
    };
    const boxes = new Map();
    const boxOf = (element, bodyScrollsViewport) => {
        const path = [];
        let found = null;
        for (let e = element; e && e !== document.documentElement; e = e.parentElement) {
            if (boxes.has(e)) {
                found = boxes.get(e);
                break;
            }
            path.push(e);
            const style = getComputedStyle(e);
            if (style.position === "fixed") {
                found = { element: e, fixed: true };
                break;
            }
            const clips = style.overflowX !== "visible" || style.overflowY !== "visible";
            if (clips && !(e === document.body && bodyScrollsViewport)) {
                found = { element: e, fixed: false };
                break;
            }
        }
        for (const e of path)
            boxes.set(e, found);
        return found;
    };

    // Our element after the body, whose closed shadow root the page can't reach, drawn above it all and
    // passing every click through. Once made it stays, and each pass draws in a layer of its own inside it.
    const hostOf = (name) => {
        if (state.host?.element.isConnected && state.host.element.id === name)
            return state.host;
        const element = document.createElement("wayfarer-marks");
        element.id = name;
        element.style.cssText = "all: initial !important; display: block !important;" +
            "position: absolute !important; left: 0 !important; top: 0 !important; width: 0 !important;" +
            "height: 0 !important; z-index: 2147483647 !important; pointer-events: none !important";
        const root = element.attachShadow({ mode: "closed" });
        const style = document.createElement("style");
        style.textContent = `div, svg { position: absolute; left: 0; top: 0; }
            svg { width: 1px; height: 1px; overflow: visible; }
            .box { overflow: hidden; }
            .fixed { position: fixed; width: 0; height: 0; }`;
        root.append(style);
        document.documentElement.append(element);
        state.host = { element, root };
        return state.host;
    };

    // The marks of one pass, hidden until shown.
    const makeLayer = (name, background) => {
        const { element, root } = hostOf(name);
        const container = root.appendChild(document.createElement("div"));
        // Seen through, so that the text shows. Blending the colour into the page instead would keep the text
        // black, but has a long page painted anew, for as long as a hundred milliseconds.
        container.style.cssText = `visibility: hidden; fill: #${background}; fill-opacity: ${markOpacity}`;
        return { host: element, root: container, boxes: new Map(), marks: 0, pieces: null, places: [] };
    };

    const show = (layer) => (layer.root.style.visibility = "visible");

    const svg = "http://www.w3.org/2000/svg";

    // The group of marks within a box, and where its marks are measured from.
    const groupOf = (layer, box) => {
        const key = box?.element ?? null;
        let group = layer.boxes.get(key);
        if (group)
            return group;
        const frame = document.createElement("div");
        let inner = frame;
        if (box?.fixed) {
            frame.className = "fixed";
        } else if (box) {
            frame.className = "box";
            inner = frame.appendChild(document.createElement("div"));
        }
        layer.root.append(frame);
        // Drawn as shapes, which the engine paints far more cheaply than as many positioned boxes. A shape that
        // lies outside the window is passed over whole.
        const drawing = inner.appendChild(document.createElementNS(svg, "svg"));
        group = { box, frame, inner, drawing, count: 0 };
        layer.boxes.set(key, group);
        place(layer, group);
        return group;
    };

    // Marks in a box that scrolls are measured from its content's corner, which its scrolling moves.
    const origin = (layer, group) => {
        if (group.box?.fixed)
            return { x: 0, y: 0 };
        const corner = layer.host.getBoundingClientRect();
        if (!group.box)
            return { x: corner.left, y: corner.top };
        const { element } = group.box;
        const frame = element.getBoundingClientRect();
        return { x: frame.left + element.clientLeft - element.scrollLeft,
                 y: frame.top + element.clientTop - element.scrollTop };
    };

    const place = (layer, group) => {
        if (!group.box || group.box.fixed)
            return;
        const { element } = group.box;
        const corner = layer.host.getBoundingClientRect();
        const frame = element.getBoundingClientRect();
        Object.assign(group.frame.style, {
            left: `${frame.left + element.clientLeft - corner.left}px`,
            top: `${frame.top + element.clientTop - corner.top}px`,
            width: `${element.clientWidth}px`,
            height: `${element.clientHeight}px`,
        });
        group.inner.style.transform = `translate(${-element.scrollLeft}px, ${-element.scrollTop}px)`;
    };

    // Each slice first measures, then draws: a rectangle asked for after a change of the layer would have the
    // layout made anew first.
    const draw = async (layer, { nodes }, places) => {
        const measure = new Range();
        const bodyScrollsViewport = viewportTakesBodyOverflow();
        for (let next = 0; next < places.length;) {
            const shapes = new Map();
            const origins = new Map();
            for (; next < places.length && performance.now() - sliceStart < sliceMs / 2; next += placeSize) {
                const first = nodes[places[next]];
                const from = places[next + 1];
                const last = nodes[places[next + 2]];
                const to = places[next + 3];
                if (!first.isConnected || !last.isConnected || from > first.length || to > last.length)
                    continue;
                measure.setStart(first, from);
                measure.setEnd(last, to);
                const element = first.parentElement;
                const group = groupOf(layer, boxOf(element, bodyScrollsViewport));
                if (!origins.has(group))
                    origins.set(group, origin(layer, group));
                const { x, y } = origins.get(group);
                if (!shapes.has(group))
                    shapes.set(group, []);
                const list = shapes.get(group);
                const add = (rect) => {
                    if (rect.width > 0 && rect.height > 0) {
                        list.push(`M${rect.left - x} ${rect.top - y}h${rect.width}v${rect.height}h${-rect.width}z`);
                        ++group.count;
                        ++layer.marks;
                    }
                };
                // Only a match that may wrap needs a list of rectangles, which is more to collect.
                if (places[next + 4])
                    add(measure.getBoundingClientRect());
                else
                    Array.prototype.forEach.call(measure.getClientRects(), add);
            }
            // One shape for all the marks of a slice: the engine's objects for each of them, and for their
            // collection, would hold the page up.
            for (const [group, list] of shapes)
                group.drawing.appendChild(document.createElementNS(svg, "path")).setAttribute("d", list.join(""));
            if (next < places.length)
                await pause();
        }
    };

    const stopWatching = () => {
        state.watchers?.forEach((stop) => stop());
        state.watchers = null;
    };

    // A box that scrolls carries its marks along; any other change of the page marks it anew.
    const watch = () => {
        stopWatching();
        let due = null;
        let lastStart = 0;
        let lastLength = 0;
        const remark = () => {
            if (due !== null || !state.request)
                return;
            const wait = Math.max(0, lastStart + Math.max(leastRemarkGapMs, 5 * lastLength) - performance.now());
            due = setTimeout(async () => {
                due = null;
                lastStart = performance.now();
                await mark(state.request, { remark: true });
                lastLength = performance.now() - lastStart;
            }, wait);
        };
        const onScroll = (event) => {
            const group = state.layer?.boxes.get(event.target);
            if (group)
                place(state.layer, group);
        };
        const changes = new MutationObserver(remark);
        changes.observe(document.body, { childList: true, characterData: true, subtree: true, attributes: true });
        // An observer reports the sizes once at the start, which is no change.
        let started = false;
        const sizes = new ResizeObserver(() => (started ? remark() : (started = true)));
        sizes.observe(document.body);
        addEventListener("scroll", onScroll, { capture: true, passive: true });
        addEventListener("resize", remark);
        state.watchers = [
            () => changes.disconnect(),
            () => sizes.disconnect(),
            () => removeEventListener("scroll", onScroll, { capture: true }),
            () => removeEventListener("resize", remark),
            () => clearTimeout(due),
        ];
    };

    // Taking many shapes out of the page at once holds it for long: the layer vanishes at once, and goes a
    // piece at a time.
    const discard = (layer) => {
        if (!layer)
            return;
        layer.root.style.opacity = "0";
        const pieces = [...layer.root.querySelectorAll("path")];
        const step = () => {
            const start = performance.now();
            while (pieces.length > 0 && performance.now() - start < sliceMs / 2)
                pieces.pop().remove();
            if (pieces.length > 0)
                setTimeout(step);
            else
                layer.root.remove();
        };
        step();
    };

    const clear = () => {
        stopWatching();
        state.request = null;
        discard(state.layer);
        state.layer = null;
    };

    // Marks all the words in one pass over the text. A new layer takes the place of the old only once it is
    // whole, so that a page marked anew does not flicker.
    const mark = async (request, { remark } = {}) => {
        const generation = ++state.generation;
        isCurrent = () => state.generation === generation;
        if (!remark)
            clear();
        const { words, background, name } = request;
        if (words.length === 0 || !document.body || document.designMode === "on")
            return;
        state.request = request;

        const layer = makeLayer(name, background);
        try {
            if (!remark) {
                state.layer = layer;
                show(layer);
            }
            const { text, pieces } = await readText({ skipEditable: true });
            const places = [];
            for (const word of words) {
                if (places.length >= mostMarks * placeSize)
                    break;
                const matches = await matchesOf(word, text, { wholeWords: false });
                // A word of Latin letters, without a blank, does not break across lines.
                await addPlaces(places, matches.slice(0, mostMarks * 2 - places.length / placeSize * 2), pieces,
                                /^[\x21-\x7e]+$/.test(word));
            }
            layer.pieces = pieces;
            layer.places = places;
            await draw(layer, pieces, places);
            if (remark) {
                discard(state.layer);
                state.layer = layer;
                show(layer);
            }
            if (!remark) {
                watch();
                state.finished = (state.finished ?? 0) + 1;
            }
        } catch (error) {
            if (state.layer !== layer)
                discard(layer);
            if (error !== cancelled)
                throw error;
        }
    };

    // What was found last is kept in our world of this document, and goes with it.
    const findNext = async (word) => {
        const { text, pieces } = await readText({ skipEditable: false });
        const matches = await matchesOf(word, text, { wholeWords: true });
        const last = globalThis.lastFound?.word === word ? globalThis.lastFound.start : -1;
        let found = matches.findIndex((start, i) => i % 2 === 0 && start > last);
        if (found < 0)
            found = 0;
        if (matches.length === 0)
            return;
        const place = await addPlaces([], matches.slice(found, found + 2), pieces, false);
        if (place.length === 0)
            return;
        const [first, from, end, to] = [pieces.nodes[place[0]], place[1], pieces.nodes[place[2]], place[3]];
        if (!first.isConnected || !end.isConnected)
            return;

        globalThis.lastFound = { word, start: matches[found] };
        const range = new Range();
        range.setStart(first, from);
        range.setEnd(end, to);
        getSelection().removeAllRanges();
        getSelection().addRange(range);

        // The match may lie deep inside a long element, in a box that scrolls by itself.
        const element = first.parentElement;
        element.scrollIntoView({ block: "start", behavior: "instant" });
        for (let box = element; box && box !== document.scrollingElement; box = box.parentElement)
            box.scrollTop += range.getBoundingClientRect().top - box.getBoundingClientRect().top;
        // Not at the very top, where many sites keep a bar that would cover it.
        scrollBy({ top: range.getBoundingClientRect().top - innerHeight / 4, behavior: "instant" });
    };

    globalThis.pageTextPending = (globalThis.pageTextPending ?? 0) + 1;
    const done = () => --globalThis.pageTextPending;
    if (operation === "findNext") {
        // Each press finds the next one, so these wait for each other.
        globalThis.pageTextQueue = (globalThis.pageTextQueue ?? Promise.resolve())
            .then(async () => {
                sliceStart = performance.now();
                await findNext(...parameters);
            })
            .catch(() => {})
            .finally(done);
    } else {
        const [words, background, name] = parameters;
        mark({ words, background, name }).catch(() => {}).finally(done);
    }
}
