// Reports a new top-level document, and what the user clicks or presses Enter or Space on.
function (report) {
    const longestText = 2000;

    const activeElement = () => {
        let element = document.activeElement;
        while (element?.shadowRoot?.activeElement)
            element = element.shadowRoot.activeElement;
        return element;
    };

    // What the user acts on is the link or control under the pointer, or one around it. Where the page has
    // moved the focus counts for nothing, for a page can move it to a link of its choice.
    const isControl = (node) =>
        node instanceof Element &&
        (node.matches("a[href], area[href], button, input, select, summary, [tabindex]") ||
         ["button", "link"].includes(node.getAttribute("role")));

    // A click allows only the windows that its own events ask for. Those run before any later task, so
    // the report is taken back in the next one, before a timer of the page could make use of it.
    const forgetSoon = () => setTimeout(() => report("forget-click"));
    const reportClick = (path) => {
        const control = path.find(isControl);
        const text = control ? String(control.innerText || control.value || "") : "";
        report("click", { opensWindows: Boolean(control), text: text.trim().slice(0, longestText) });
    };

    const onMouseUp = (event) => {
        if (!event.isTrusted)
            return;
        reportClick(event.composedPath());
        forgetSoon();
    };

    // Enter acts on key down, or on the key press that follows it. Space, as on a button, acts on key up.
    const onKey = (event) => {
        if (!event.isTrusted || (event.key !== "Enter" && event.key !== " "))
            return;
        if (event.key === " ") {
            if (event.type === "keyup" && !event.ctrlKey) {
                reportClick(event.composedPath());
                forgetSoon();
            }
        } else if (event.type !== "keydown") {
            forgetSoon();
        } else if (!event.ctrlKey) {
            reportClick(event.composedPath());
        } else if (activeElement() instanceof HTMLTextAreaElement && activeElement().form) {
            event.preventDefault();
            event.stopImmediatePropagation();
            report("submit");
            // A field named "submit" hides the form's own method.
            HTMLFormElement.prototype.submit.call(activeElement().form);
        } else {
            report("forget-click");
        }
    };

    const listen = () => {
        window.addEventListener("mouseup", onMouseUp, true);
        window.addEventListener("keydown", onKey, true);
        window.addEventListener("keypress", onKey, true);
        window.addEventListener("keyup", onKey, true);
    };
    listen();
    // document.open() drops every listener, but no observer.
    new MutationObserver(listen).observe(document, { childList: true });

    if (window === window.top && location.protocol !== "chrome-error:")
        report("document");
}
