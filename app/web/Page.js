// The page's side of the window (declared in Page.h): draws the elements the C++ side asks for,
// reports their events as commands and moves texts in and out as bytes, byte b being the
// character of code b. The converter and the command handling stay on the C++ side.
mergeInto(LibraryManager.library, {
  $page: {
    // The element of each control, by its row in the control table.
    controls: [],
    client: null,
    boxes: null,
    offer: null,
    // The window's frame, the room it takes in the page, and its unscaled size.
    frame: null,
    fit: null,
    width: 0,
    height: 0,
    scale: 1,
    // Message boxes opened so far, for their captions' ids.
    boxCount: 0,
  },

  $pageKinds: {pushButton: 0, radioButton: 1, groupBox: 2, editBox: 3, staticBox: 4},
  $pageBits: {border: 0x1, right: 0x2, readOnly: 0x4, digitsOnly: 0x8},
  $pageNotify: {clicked: 0x0, change: 0x300, maxText: 0x501},

  $pageString: function(pointer, length) {
    let text = '';
    for (let i = 0; i < length; ++i)
      text += String.fromCharCode(HEAPU8[pointer + i]);
    return text;
  },

  // The text a control shows: the caption of a button, group box or radio button, the contents
  // of an edit box, the text of the static box.
  $pageTextNode__deps: ['$page'],
  $pageTextNode: function(index) {
    const element = page.controls[index];
    return element.querySelector('.caption') || element;
  },

  // A digits-only box takes digits alone; any other box any text.
  $pageAccepts: function(input, text) {
    return !input.classList.contains('digits-only') || /^[0-9]*$/.test(text);
  },

  // What the user enters into an edit box: one line, since a paste keeps what stands before its
  // first line break, and in a digits-only box digits alone, typed or pasted. A box with a limit
  // takes no text that would make it longer: the change is refused whole, never cut to fit, and
  // `refused` is called, so that the window can say why.
  $pageFilterEntry__deps: ['$pageAccepts'],
  $pageFilterEntry: function(input, refused) {
    const fits = (text) => input.maxLength <= 0 ||
        input.value.length - (input.selectionEnd - input.selectionStart) + text.length <=
            input.maxLength;
    input.addEventListener('beforeinput', (event) => {
      const inserted =
          event.data ?? (event.dataTransfer ? event.dataTransfer.getData('text/plain') : null);
      if (inserted === null || !event.inputType.startsWith('insert'))
        return;
      if (!pageAccepts(input, inserted)) {
        event.preventDefault();
      } else if (!fits(inserted)) {
        event.preventDefault();
        refused();
      }
    });
    input.addEventListener('paste', (event) => {
      const pasted = event.clipboardData.getData('text/plain');
      const line = pasted.split(/[\r\n]/, 1)[0];
      if (!pageAccepts(input, line)) {
        event.preventDefault();
      } else if (!fits(line)) {
        event.preventDefault();
        refused();
      } else if (line !== pasted) {
        // Inserted as typing would be: undoable, reported as a change.
        event.preventDefault();
        document.execCommand('insertText', false, line);
      }
    });
  },

  // On a viewport narrower than the window, the whole window is drawn smaller, its layout kept:
  // the frame scaled down, its room in the page shrunk to match.
  $pageFitWindow__deps: ['$page'],
  $pageFitWindow: function() {
    const room = page.fit.parentElement;
    const style = getComputedStyle(room);
    const width = room.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const scale = Math.min(1, width / page.width);
    page.scale = scale;
    page.frame.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    page.fit.style.width = page.width * scale + 'px';
    page.fit.style.height = page.height * scale + 'px';
  },

  pageCreateWindow__deps: ['$page', '$pageString', '$pageFitWindow'],
  pageCreateWindow: function(titlePointer, titleLength, outerWidth, outerHeight, red, green, blue) {
    const title = pageString(titlePointer, titleLength);
    document.title = title;
    const desk = document.getElementById('desk');

    const frame = document.createElement('section');
    frame.className = 'window';
    frame.setAttribute('aria-label', title);
    frame.style.width = outerWidth + 'px';
    frame.style.height = outerHeight + 'px';
    const caption = document.createElement('header');
    caption.className = 'window-caption';
    const icon = document.createElement('img');
    icon.src = 'baseconverter.png';
    icon.alt = '';
    const name = document.createElement('span');
    name.textContent = title;
    caption.append(icon, name);
    const client = document.createElement('div');
    client.className = 'client';
    client.style.backgroundColor = 'rgb(' + red + ', ' + green + ', ' + blue + ')';
    frame.append(caption, client);

    const fit = document.createElement('div');
    fit.className = 'window-fit';
    fit.append(frame);
    // Below the window, where the exact view is offered for a number beyond the window's limits.
    const offer = document.createElement('p');
    offer.className = 'exact-offer';
    offer.setAttribute('role', 'status');
    const column = document.createElement('div');
    column.className = 'window-column';
    column.append(fit, offer);
    const boxes = document.createElement('div');
    boxes.className = 'boxes';
    desk.append(column, boxes);
    page.offer = offer;
    page.client = client;
    page.boxes = boxes;
    page.frame = frame;
    page.fit = fit;
    page.width = outerWidth;
    page.height = outerHeight;
    pageFitWindow();
    addEventListener('resize', pageFitWindow);
  },

  pageCreateControl__deps: ['$page', '$pageString', '$pageKinds', '$pageBits', '$pageNotify',
                            '$pageFilterEntry'],
  pageCreateControl: function(index, kind, bits, textPointer, textLength, namePointer,
                              nameLength, x, y, width, height, id, maxChars, group) {
    const text = pageString(textPointer, textLength);
    const command = (code) => _baseconverterCommand(id, code, index);
    let element;
    if (kind === pageKinds.pushButton) {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
      element.addEventListener('click', () => command(pageNotify.clicked));
    } else if (kind === pageKinds.radioButton) {
      // The mark is the command handling's to set: a click only reports. Within its panel's
      // group (pageNameRadioGroup) the browser moves the mark as the command handling will.
      element = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      const caption = document.createElement('span');
      caption.className = 'caption';
      caption.textContent = text;
      element.append(radio, caption);
      radio.addEventListener('click', () => command(pageNotify.clicked));
    } else if (kind === pageKinds.groupBox) {
      element = document.createElement('fieldset');
      const legend = document.createElement('legend');
      legend.className = 'caption';
      legend.textContent = text;
      element.append(legend);
    } else if (kind === pageKinds.editBox) {
      element = document.createElement('input');
      element.type = 'text';
      element.value = text;
      element.spellcheck = false;
      element.autocomplete = 'off';
      element.setAttribute('autocapitalize', 'off');
      if (maxChars > 0)
        element.maxLength = maxChars;
      if (bits & pageBits.readOnly)
        element.readOnly = true;
      if (bits & pageBits.digitsOnly) {
        element.classList.add('digits-only');
        element.inputMode = 'numeric';
      }
      if (!element.readOnly)
        pageFilterEntry(element, () => command(pageNotify.maxText));
      element.addEventListener('input', () => command(pageNotify.change));
    } else {
      element = document.createElement('div');
      element.textContent = text;
    }
    element.classList.add('control');
    if (bits & pageBits.border)
      element.classList.add('bordered');
    if (bits & pageBits.right)
      element.classList.add('right');
    element.dataset.control = pageString(namePointer, nameLength);
    element.id = 'control-' + index;
    // Inside a group box, the element is placed from the box's own origin, which its legend
    // moves: found once, by a probe at (0, 0), in the window's unscaled pixels.
    const parent = group >= 0 ? page.controls[group] : page.client;
    if (parent.dataset.originX === undefined) {
      const probe = document.createElement('div');
      probe.className = 'control';
      probe.style.left = probe.style.top = '0';
      parent.append(probe);
      const inner = probe.getBoundingClientRect();
      const client = page.client.getBoundingClientRect();
      parent.dataset.originX = (inner.left - client.left) / page.scale;
      parent.dataset.originY = (inner.top - client.top) / page.scale;
      probe.remove();
    }
    element.style.left = x - parent.dataset.originX + 'px';
    element.style.top = y - parent.dataset.originY + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    parent.append(element);
    page.controls[index] = element;
  },

  pageFocus__deps: ['$page'],
  pageFocus: function(index) {
    const element = page.controls[index];
    (element.querySelector('input') || element).focus();
  },

  // The exact view's address for the number and the two bases, in the form its own address
  // takes (exact-view.js), or no offer when `offered` is false.
  pageOfferExactView__deps: ['$page', '$pageString'],
  pageOfferExactView: function(offered, from, to, textPointer, textLength) {
    if (!offered) {
      page.offer.replaceChildren();
      return;
    }
    const text = pageString(textPointer, textLength);
    const href = './#from=' + from + '&to=' + to + '&n=' + encodeURIComponent(text);
    const link = page.offer.querySelector('a');
    if (link) {
      link.href = href;
      return;
    }
    const created = document.createElement('a');
    created.href = href;
    created.textContent = 'Convert this number in the exact view';
    page.offer.replaceChildren(created);
  },

  pageNameRadioGroup__deps: ['$page', '$pageString'],
  pageNameRadioGroup: function(index, namePointer, nameLength) {
    page.controls[index].querySelector('input[type=radio]').name =
        pageString(namePointer, nameLength);
  },

  // An edit box takes the label as its name. An indicator's name is the label and what the
  // indicator shows, from a hidden caption beside it and the element itself.
  pageLabelControl__deps: ['$page', '$pageString'],
  pageLabelControl: function(index, labelPointer, labelLength) {
    const element = page.controls[index];
    const label = pageString(labelPointer, labelLength);
    if (element instanceof HTMLInputElement) {
      element.setAttribute('aria-label', label);
      return;
    }
    const caption = document.createElement('span');
    caption.id = element.id + '-label';
    caption.hidden = true;
    caption.textContent = label;
    element.after(caption);
    element.setAttribute('aria-labelledby', caption.id + ' ' + element.id);
    if (!(element instanceof HTMLButtonElement))
      element.setAttribute('role', 'status');
  },

  pageText__deps: ['$page', '$pageTextNode'],
  pageText: function(index, buffer, maxChars) {
    const node = pageTextNode(index);
    const text = node instanceof HTMLInputElement ? node.value : node.textContent;
    let count = 0;
    for (const character of text) {
      if (count >= maxChars)
        break;
      const code = character.codePointAt(0);
      HEAPU8[buffer + count++] = code < 256 ? code : 63;
    }
    return count;
  },

  pageSetText__deps: ['$pageTextNode', '$pageString'],
  pageSetText: function(index, pointer, length) {
    const node = pageTextNode(index);
    const text = pageString(pointer, length);
    if (node instanceof HTMLInputElement)
      node.value = text;
    else
      node.textContent = text;
  },

  pageSetChecked__deps: ['$page'],
  pageSetChecked: function(index, checked) {
    const radio = page.controls[index].querySelector('input[type=radio]');
    if (radio)
      radio.checked = !!checked;
  },

  // Newest first, so that a new box always shows at the top beside the window. A box already
  // open is brought forward with the new text instead.
  pageShowMessage__deps: ['$page', '$pageString'],
  pageShowMessage: function(titlePointer, titleLength, textPointer, textLength) {
    const title = pageString(titlePointer, titleLength);
    const open = [...page.boxes.children].find((box) => box.dataset.title === title);
    if (open) {
      open.querySelector('.box-text').textContent = pageString(textPointer, textLength);
      page.boxes.prepend(open);
      open.querySelector('button').focus();
      return;
    }
    const box = document.createElement('dialog');
    box.className = 'message-box';
    box.dataset.title = title;
    const caption = document.createElement('header');
    caption.className = 'box-caption';
    caption.textContent = title;
    caption.id = 'box-' + page.boxCount++;
    box.setAttribute('aria-labelledby', caption.id);
    const text = document.createElement('pre');
    text.className = 'box-text';
    text.textContent = pageString(textPointer, textLength);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => box.close());
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    buttons.append(ok);
    box.append(caption, text, buttons);
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape')
        box.close();
    });
    box.addEventListener('close', () => box.remove());
    page.boxes.prepend(box);
    box.show();
    ok.focus();
  },
});
