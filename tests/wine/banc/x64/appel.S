/* One call of an export, with its arguments placed exactly as a 64-bit host
   places them: RCX, RDX, R8, R9 and XMM0-XMM3 loaded whole from the cadre (the
   upper halves carry whatever the test put there), RSP 16-byte aligned with
   the caller's 32-byte shadow space, and known values in every register the
   callee must preserve: RBX, RBP, RDI, RSI, R12-R15 and all 128 bits of
   XMM6-XMM15. Afterwards the thunk records RAX, XMM0, RSP, those registers,
   MXCSR and the whole x87 state, then empties the x87 stack (restoring the
   control word), puts MXCSR back and returns on its own stack whatever the
   export did to RSP. The cadre is found again through the TEB's arbitrary
   user pointer (gs:0x28). The unwind data below describes the frame, so that
   an exception raised inside the export unwinds through the thunk.

   void gp_executer(struct cadre*)  -- offsets as in x64/appel_x64.h */
    .text
    .globl gp_executer
    .def gp_executer; .scl 2; .type 32; .endef
    .seh_proc gp_executer
gp_executer:
    pushq %rbp
    .seh_pushreg %rbp
    pushq %rbx
    .seh_pushreg %rbx
    pushq %rdi
    .seh_pushreg %rdi
    pushq %rsi
    .seh_pushreg %rsi
    pushq %r12
    .seh_pushreg %r12
    pushq %r13
    .seh_pushreg %r13
    pushq %r14
    .seh_pushreg %r14
    pushq %r15
    .seh_pushreg %r15
    /* 8 pushes leave RSP 8 below a multiple of 16: 0xC8 more align it.
       0x00..0x1F: the callee's shadow space; 0x20..0xBF: the host's XMM6-15;
       0xC0: the previous gs:0x28. RSP stays put until the epilogue, as the
       unwind data says. */
    subq $0xC8, %rsp
    .seh_stackalloc 0xC8
    movdqa %xmm6, 0x20(%rsp)
    .seh_savexmm %xmm6, 0x20
    movdqa %xmm7, 0x30(%rsp)
    .seh_savexmm %xmm7, 0x30
    movdqa %xmm8, 0x40(%rsp)
    .seh_savexmm %xmm8, 0x40
    movdqa %xmm9, 0x50(%rsp)
    .seh_savexmm %xmm9, 0x50
    movdqa %xmm10, 0x60(%rsp)
    .seh_savexmm %xmm10, 0x60
    movdqa %xmm11, 0x70(%rsp)
    .seh_savexmm %xmm11, 0x70
    movdqa %xmm12, 0x80(%rsp)
    .seh_savexmm %xmm12, 0x80
    movdqa %xmm13, 0x90(%rsp)
    .seh_savexmm %xmm13, 0x90
    movdqa %xmm14, 0xA0(%rsp)
    .seh_savexmm %xmm14, 0xA0
    movdqa %xmm15, 0xB0(%rsp)
    .seh_savexmm %xmm15, 0xB0
    .seh_endprologue

    movq %gs:0x28, %rax
    movq %rax, 0xC0(%rsp)
    movq %rcx, %gs:0x28
    movq %rsp, 384(%rcx)         /* esp_hote: the frame to come back to */
    movq %rcx, %rax

    movq %rsp, 128(%rax)         /* rsp before the call, shadow space below... */
    stmxcsr 368(%rax)
    fnstcw 376(%rax)
    movq 0(%rax), %r11           /* the export */
    movdqu 40(%rax), %xmm0
    movdqu 56(%rax), %xmm1
    movdqu 72(%rax), %xmm2
    movdqu 88(%rax), %xmm3
    movdqu canaris_xmm+0(%rip), %xmm6
    movdqu canaris_xmm+16(%rip), %xmm7
    movdqu canaris_xmm+32(%rip), %xmm8
    movdqu canaris_xmm+48(%rip), %xmm9
    movdqu canaris_xmm+64(%rip), %xmm10
    movdqu canaris_xmm+80(%rip), %xmm11
    movdqu canaris_xmm+96(%rip), %xmm12
    movdqu canaris_xmm+112(%rip), %xmm13
    movdqu canaris_xmm+128(%rip), %xmm14
    movdqu canaris_xmm+144(%rip), %xmm15
    movabsq $0xB1B1B1B1B1B1B1B1, %rbx
    movabsq $0xB9B9B9B9B9B9B9B9, %rbp
    movabsq $0xD1D1D1D1D1D1D1D1, %rdi
    movabsq $0x5E5E5E5E5E5E5E5E, %rsi
    movabsq $0x1212121212121212, %r12
    movabsq $0x1313131313131313, %r13
    movabsq $0x1414141414141414, %r14
    movabsq $0x1515151515151515, %r15
    movq 16(%rax), %rdx
    movq 24(%rax), %r8
    movq 32(%rax), %r9
    movq 8(%rax), %rcx
    movabsq $0xA0A0A0A0A0A0A0A0, %rax   /* no meaning on entry: garbage */
    call *%r11

    movq %gs:0x28, %r11
    movq %rsp, 136(%r11)
    movq %rax, 104(%r11)
    movdqu %xmm0, 112(%r11)
    movq %rbx, 144(%r11)
    movq %rbp, 152(%r11)
    movq %rdi, 160(%r11)
    movq %rsi, 168(%r11)
    movq %r12, 176(%r11)
    movq %r13, 184(%r11)
    movq %r14, 192(%r11)
    movq %r15, 200(%r11)
    movdqu %xmm6, 208(%r11)
    movdqu %xmm7, 224(%r11)
    movdqu %xmm8, 240(%r11)
    movdqu %xmm9, 256(%r11)
    movdqu %xmm10, 272(%r11)
    movdqu %xmm11, 288(%r11)
    movdqu %xmm12, 304(%r11)
    movdqu %xmm13, 320(%r11)
    movdqu %xmm14, 336(%r11)
    movdqu %xmm15, 352(%r11)
    stmxcsr 372(%r11)
    fnsave 392(%r11)             /* the whole x87 state; leaves the x87 empty */
    fldcw 392(%r11)
    ldmxcsr 368(%r11)
    movq 384(%r11), %rsp
    movq 0xC0(%rsp), %rax
    movq %rax, %gs:0x28

    movdqa 0x20(%rsp), %xmm6
    movdqa 0x30(%rsp), %xmm7
    movdqa 0x40(%rsp), %xmm8
    movdqa 0x50(%rsp), %xmm9
    movdqa 0x60(%rsp), %xmm10
    movdqa 0x70(%rsp), %xmm11
    movdqa 0x80(%rsp), %xmm12
    movdqa 0x90(%rsp), %xmm13
    movdqa 0xA0(%rsp), %xmm14
    movdqa 0xB0(%rsp), %xmm15
    addq $0xC8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rsi
    popq %rdi
    popq %rbx
    popq %rbp
    ret
    .seh_endproc

    .section .rdata,"dr"
    .p2align 4
    .globl canaris_xmm
canaris_xmm:
    .quad 0x0606060606060606, 0x6666666666666666
    .quad 0x0707070707070707, 0x7777777777777777
    .quad 0x0808080808080808, 0x8888888888888888
    .quad 0x0909090909090909, 0x9999999999999999
    .quad 0x0A0A0A0A0A0A0A0A, 0xAAAAAAAAAAAAAAAA
    .quad 0x0B0B0B0B0B0B0B0B, 0xBBBBBBBBBBBBBBBB
    .quad 0x0C0C0C0C0C0C0C0C, 0xCCCCCCCCCCCCCCCC
    .quad 0x0D0D0D0D0D0D0D0D, 0xDDDDDDDDDDDDDDDD
    .quad 0x0E0E0E0E0E0E0E0E, 0xEEEEEEEEEEEEEEEE
    .quad 0x0F0F0F0F0F0F0F0F, 0xFFFFFFFFFFFFFFFF
