// Puts texts around the texts of anchors that read-links.js has kept, in a slice that is a small share of the
// page's own time, and says how many it wrote and whether the page is ready for more. Without
// marks it only answers that, and starts reading the texts ahead; with null it forgets the anchors. Another
// document has no anchors kept.
//
// Reading an anchor's text needs the page laid out, and each write undoes that, so that reading after
// writing would have the page laid out at every slice. The texts are read in the page's idle time, ahead of
// their marks, and a link whose text has changed since is read again. After a write the page is ready for
// more once it has been laid out, drawn and idle.
//
// Laying out and drawing a long page after a write takes the page 70 ms or more however few marks it got, so
// a slice grows to a quarter of the time that the page took after the last one, and stays short of a long
// task.
function (key, marks) {
    const sliceMs = 8;
    const longestSliceMs = 32;
    // A page that is never idle, or that is not shown, still takes marks this often.
    const longestWaitMs = 100;
    const place = Symbol.for(key);
    const kept = globalThis[place];
    if (marks === null) {
        delete globalThis[place];
        return [0, true];
    }
    if (!kept)
        return [marks.length, true];

    const read = (state, index) => {
        const anchor = kept[index];
        state.contents[index] = anchor?.textContent ?? "";
        state.texts[index] = anchor?.innerText ?? "";
    };
    // An idle time that began before the last write is no sign that the page has taken it.
    const whenIdle = (state, writes) => (deadline) => {
        state.waiting = false;
        if (globalThis[place] !== kept)
            return;
        if (writes !== state.writes)
            return later(state);
        const start = performance.now();
        if (!state.idleSinceWrite)
            state.sliceMs = Math.min(Math.max((start - state.writtenAt) / 4, sliceMs), longestSliceMs);
        state.idleSinceWrite = true;
        for (; state.readAhead < kept.length && deadline.timeRemaining() > 0; ++state.readAhead) {
            if (performance.now() - start > sliceMs)
                break;
            if (state.texts[state.readAhead] === undefined)
                read(state, state.readAhead);
        }
        if (state.readAhead < kept.length)
            later(state);
    };
    const later = (state) => {
        if (state.waiting)
            return;
        state.waiting = true;
        if (globalThis.requestIdleCallback)
            requestIdleCallback(whenIdle(state, state.writes), { timeout: longestWaitMs });
        else
            setTimeout(() => whenIdle(state, state.writes)({ timeRemaining: () => 0 }), longestWaitMs);
    };
    if (!kept.state) {
        kept.state = { texts: [], contents: [], readAhead: 0, idleSinceWrite: true,
                       waiting: false, writes: 0, writtenAt: 0, sliceMs };
        later(kept.state);
    }
    const state = kept.state;
    if (!state.idleSinceWrite || marks.length === 0)
        return [0, state.idleSinceWrite];

    const start = performance.now();
    const elapsed = () => performance.now() - start;
    const slice = state.sliceMs;
    const textOf = (index) => {
        if (state.texts[index] === undefined || (kept[index]?.textContent ?? "") !== state.contents[index])
            read(state, index);
        return state.texts[index];
    };
    // Half the slice at most for reading, where the texts have not been read ahead.
    const texts = [];
    while (texts.length < marks.length && (texts.length === 0 || elapsed() < slice / 2))
        texts.push(textOf(marks[texts.length][0]));
    for (; state.readAhead < kept.length && elapsed() < slice / 2; ++state.readAhead) {
        if (state.texts[state.readAhead] === undefined)
            read(state, state.readAhead);
    }
    let written = 0;
    for (; written < texts.length && (written === 0 || elapsed() < slice); ++written) {
        const [index, before, after, title] = marks[written];
        const anchor = kept[index];
        if (!anchor)
            continue;
        anchor.innerText = before + texts[written] + after;
        state.texts[index] = null;
        if (title !== null)
            anchor.title = title;
    }

    state.idleSinceWrite = false;
    state.writtenAt = performance.now();
    ++state.writes;
    later(state);
    return [written, false];
}
