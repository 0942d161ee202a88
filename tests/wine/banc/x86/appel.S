/* One call of an export, with its arguments placed exactly as a host places
   them: the stack image is pushed as given (word 0 ends next to the return
   address), EAX, EDX and ECX are loaded, EBX, ESI, EDI and EBP hold known
   values. Afterwards the thunk records the registers, where ESP ended up and
   the whole x87 state, then empties the x87 stack (restoring the control word)
   and returns on its own stack whatever the export did to ESP. The cadre is
   found again through the thread's free TEB slot at fs:0x14.

   void gp_executer(struct cadre*)  -- cdecl; offsets as in appel.h */
    .text
    .globl _gp_executer
_gp_executer:
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 20(%esp), %eax
    pushl %fs:0x14
    movl %esp, 56(%eax)
    movl %eax, %fs:0x14
    movl 32(%eax), %ecx          /* padding words: the host's stack alignment */
1:  testl %ecx, %ecx
    jz 2f
    decl %ecx
    pushl $0xCCCCCCCC
    jmp 1b
2:  movl 16(%eax), %ecx
    movl 20(%eax), %edx
3:  testl %ecx, %ecx
    jz 4f
    decl %ecx
    pushl (%edx,%ecx,4)
    jmp 3b
4:  movl %esp, 60(%eax)
    fnstsw 52(%eax)
    pushl $5f
    pushl 0(%eax)
    movl $0xB1B1B1B1, %ebx
    movl $0x5E5E5E5E, %esi
    movl $0xD1D1D1D1, %edi
    movl $0xB9B9B9B9, %ebp
    movl 8(%eax), %edx
    movl 12(%eax), %ecx
    movl 4(%eax), %eax
    ret
5:  movl %fs:0x14, %ecx
    movl %esp, 64(%ecx)
    movl %eax, 24(%ecx)
    movl %edx, 28(%ecx)
    movl %ebx, 36(%ecx)
    movl %esi, 40(%ecx)
    movl %edi, 44(%ecx)
    movl %ebp, 48(%ecx)
    fnstsw 54(%ecx)
    fnsave 68(%ecx)
    fldcw 68(%ecx)
    movl 56(%ecx), %esp
    popl %fs:0x14
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
