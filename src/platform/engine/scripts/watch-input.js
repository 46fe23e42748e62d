// Reports a new top-level document, and what the user clicks or presses Enter on.
function (report) {
    const longestText = 2000;

    const activeElement = () => {
        let element = document.activeElement;
        while (element?.shadowRoot?.activeElement)
            element = element.shadowRoot.activeElement;
        return element;
    };

    const reportClick = (clicked) => {
        const active = activeElement();
        if (!(clicked instanceof Element) || !active)
            return;
        const clickedText = String(clicked.innerText ?? "");
        const activeText = clicked === active ? clickedText : String(active.innerText ?? "");
        report("click", {
            isActive: clicked === active,
            textIsInActive: activeText.includes(clickedText),
            activeTag: String(active.tagName).toUpperCase(),
            activeText: activeText.trim().slice(0, longestText),
        });
    };

    const onMouseUp = (event) => {
        if (!event.isTrusted)
            return;
        // To the user, a button's label and picture are the button.
        const path = event.composedPath();
        reportClick(path.find((node) => node instanceof HTMLButtonElement) ?? path[0]);
    };

    const onKeyDown = (event) => {
        if (!event.isTrusted || event.key !== "Enter")
            return;
        const active = activeElement();
        if (!event.ctrlKey) {
            reportClick(active);
        } else if (active instanceof HTMLTextAreaElement && active.form) {
            event.preventDefault();
            event.stopImmediatePropagation();
            report("submit");
            // A field named "submit" hides the form's own method.
            HTMLFormElement.prototype.submit.call(active.form);
        } else {
            report("forget-click");
        }
    };

    const listen = () => {
        window.addEventListener("mouseup", onMouseUp, true);
        window.addEventListener("keydown", onKeyDown, true);
    };
    listen();
    // document.open() drops every listener, but no observer.
    new MutationObserver(listen).observe(document, { childList: true });

    if (window === window.top && location.protocol !== "chrome-error:")
        report("document");
}
